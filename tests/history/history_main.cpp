#include <gtest/gtest.h>

#include <QCoreApplication>

// The history tests run inside one QCoreApplication, which Qt SQL loads its
// SQLite driver through.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
