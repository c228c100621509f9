// Records one score from a process of its own, for the tests of several copies
// of the game finishing at once. Usage:
//   record_score_helper <score> <name> [after-stdin]
// With "after-stdin" it first reads its standard input to the end, so that a
// test can hold several recorders back on one pipe and let them all go at the
// same moment by closing it.
#include <QString>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "store/score_table.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    if (argc > 3) {
        if (std::strcmp(argv[3], "after-stdin") != 0) return 2;
        while (std::fgetc(stdin) != EOF) {
        }
    }
    try {
        kestrune::RecordScore(std::stoi(argv[1]), QString::fromUtf8(argv[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
