# The whole set-up: `make run` and `make test`. Each installs what is missing
# first, and only its own group of packages (scripts/install-deps).
BUILD ?= build
WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
BENCH_BUILD ?= $(BUILD)-bench
FUZZ_BUILD ?= $(BUILD)-fuzz
SANITIZE_BUILD ?= $(BUILD)-sanitize
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
JOBS ?= $(shell nproc)

.PHONY: all deps test-deps configure build run test test-sanitize fuzz windows windows-test web web-run web-test web-bench bench package clean

all: build

# Building and playing.
deps:
	@scripts/install-deps

# ... and the test tools.
test-deps:
	@scripts/install-deps test

# A first build leaves the tests out, so that playing needs no test tool;
# `make test` turns them on in the same folder.
$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DBUILD_TESTING=OFF

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kestrune
	$(BUILD)/kestrune

# The Windows build's tests under Wine only when asked: `make windows-test`,
# or `make test WINDOWS_TESTS=1` (.ci/run does).
WINDOWS_TESTS ?=
# The web page's tests in Chromium only when asked: `make web-test`, or
# `make test WEB_TESTS=1`.
WEB_TESTS ?=

test: test-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifneq ($(WINDOWS_TESTS),)
	@$(MAKE) --no-print-directory windows-test
endif
ifneq ($(WEB_TESTS),)
	@$(MAKE) --no-print-directory web-test
endif

# The unit tests of the rules, the settings store and the history, built with
# AddressSanitizer and UBSan in a folder of their own; the first report fails
# the test.
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

test-sanitize: test-deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target game_tests store_tests history_tests \
	  lazy_hand_history_tests
	# The store tests preload a shim of their own ahead of the ASan runtime;
	# the one that hides /proc hides it from ASan too, which cannot run so.
	ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) -L unit -E '_NOT_BUILT|StoreWorksWithoutProc' \
	  --output-on-failure -j $(JOBS)

# The fuzzers (fuzz/CMakeLists.txt), built with clang in a folder of their
# own, each run for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60

fuzz:
	@scripts/install-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBUILD_TESTING=OFF -DKESTRUNE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target conversions_fuzzer ini_fuzzer history_fuzzer
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Windows program cross-built with MinGW-w64:
# $(WINDOWS_BUILD)/kestrune-<version>-windows-x86_64.zip and its setup program,
# $(WINDOWS_BUILD)/kestrune-<version>-windows-x86_64-setup.exe.
windows:
	@scripts/install-deps windows
	scripts/windows-build $(WINDOWS_BUILD) $(JOBS)

# Its tests under Wine (the build first, Qt for MinGW with it: see
# scripts/windows-qt).
windows-test: windows
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# The game as a web page (Qt for WebAssembly, see scripts/web-qt):
# $(WEB_BUILD)/page, with index.html. `make web-run` serves it on
# http://localhost:8000/.
web:
	@scripts/install-deps web
	scripts/web-build $(WEB_BUILD) $(JOBS)

web-run: web
	scripts/web-serve $(WEB_BUILD)/page 8000

# The page played in headless Chromium (tests/web).
web-test: web
	tests/web/run.sh $(WEB_BUILD)/page

# The page's download and start-up against a bare Qt for WebAssembly program.
web-bench: web
	bench/web/run_web_bench.sh $(WEB_BUILD)

# Start-up against a bare Qt program, picture and table drawing, whole hands.
# Built in a folder of its own, so that $(BUILD) never builds the benchmarks.
bench:
	@scripts/install-deps bench
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DKESTRUNE_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run_bench.sh $(BENCH_BUILD)
ifneq ($(WEB_BENCH),)
	@$(MAKE) --no-print-directory web-bench
endif

# The Debian package, $(BUILD)/kestrune_<version>_<arch>.deb (CPack).
package: build
	@scripts/install-deps package
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
