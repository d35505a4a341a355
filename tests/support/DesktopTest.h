#pragma once
// The base of every desktop test: a warning the test process logs fails the test that runs (the
// program's own warnings go to its standard error, which ProgrammaSulDesktop::ferma checks).
#include <QObject>
#include <QRegularExpression>
#include <QTest>

class TestSulDesktop : public QObject {
    Q_OBJECT
protected slots:
    // Run by QtTest before each test function; the pattern is forgotten after it.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
};
