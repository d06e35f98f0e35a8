// The entry point of the test programs that need Qt's core but no window (the command line, the
// program run as a process): the QCoreApplication lives for the whole run.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
