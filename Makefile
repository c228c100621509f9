# The whole set-up: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
BENCH_BUILD ?= $(BUILD)-bench
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/kestrune

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Start-up against a bare Qt program, picture and table drawing, whole hands.
# Built in a folder of its own, so that $(BUILD) never builds the benchmarks.
bench: deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DKESTRUNE_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run_bench.sh $(BENCH_BUILD)

# The Debian package, $(BUILD)/kestrune_<version>_<arch>.deb (CPack).
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
