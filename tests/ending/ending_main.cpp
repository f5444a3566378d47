// Entry of the ending suite: a child mode when asked for one, else the
// tests, with an application object of their own.
#include "tests/ending/ending.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <string>

namespace {

QString g_self;

}  // namespace

QString ending_test::self()
{
    return g_self;
}

int main(int argc, char** argv)
{
    g_self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    if (argc >= 3 && std::string(argv[1]) == "--child")
        return std::string(argv[2]) == "player" ? ending_test::runPlayer(argc, argv) : 2;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
