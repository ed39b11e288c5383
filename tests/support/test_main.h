// The suites' main: QTEST_MAIN's, ending the process as the program does (core/common/
// process_end.h), so a suite under Wine never hangs in the libraries' teardown after its results.
#pragma once

#include "core/common/process_end.h"

#include <QTest>

#define BELLS_TEST_MAIN_WITH(TestObject, Setup)                                                   \
    static int runSuite(int argc, char *argv[])                                                    \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        Setup TestObject tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        return endProcess(runSuite(argc, argv));                                                   \
    }

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN.
#define BELLS_TEST_MAIN(TestObject) BELLS_TEST_MAIN_WITH(TestObject, QTEST_MAIN_SETUP())
#define BELLS_TEST_GUILESS_MAIN(TestObject)                                                        \
    BELLS_TEST_MAIN_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
