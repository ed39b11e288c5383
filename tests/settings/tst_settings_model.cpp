// The settings model against a real settings file: what it takes up and repairs at the load, what
// it tells of and stores at a change, and its table against the cell layout and the template.
#include "core/settings/settings_model.h"
#include "core/settings/settings_store.h"
#include "support/data_dir.h"
#include "support/test_main.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

SettingCell cellNamed(const QString &name)
{
    static const QHash<QString, SettingCell> cells = {
        { "BellVolume", Cell::BellVolume },   { "MusicVolume", Cell::MusicVolume },
        { "ColumnWidth", Cell::ColumnWidth }, { "GridClasses", Cell::GridClasses },
        { "GridLessons", Cell::GridLessons }, { "WarningLead", Cell::WarningLead },
        { "BreakIndex", Cell::BreakIndex },   { "Organizac", Cell::Organizac },
    };
    return cells.value(name);
}

} // namespace

class TestSettingsModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tableHoldsEveryCellOnce();
    void templateHoldsEveryCell();
    void loadTakesUpOrRepairs_data();
    void loadTakesUpOrRepairs();
    void loadTellsOfEveryCellAndStoresNothing();
    void aChangeIsToldThenStored();
    void theSameValueAgainDoesNothing();
    void beforeTheLoadEveryValueIsStored();
    void aValueHoldsWhereTheStoreFails();
    void warningLeadIsOneTheListOffers_data();
    void warningLeadIsOneTheListOffers();

private:
    std::unique_ptr<TempDataFolder> m_data;
    std::unique_ptr<SettingsModel> m_settings;
};

void TestSettingsModel::init()
{
    m_data = std::make_unique<TempDataFolder>();
    openSettingsStore(m_data->path(QString()));
    m_settings = std::make_unique<SettingsModel>();
}

void TestSettingsModel::cleanup()
{
    setSettingWriteReporter(nullptr);
    m_settings.reset();
    closeSettingsStore();
    m_data.reset();
}

void TestSettingsModel::tableHoldsEveryCellOnce()
{
    for (const SettingEntry &entry : kSettingEntries) {
        const auto count
            = std::count_if(std::begin(kSettingEntries), std::end(kSettingEntries),
                            [&](const SettingEntry &e) { return e.cell == entry.cell; });
        QVERIFY2(count == 1,
                 qPrintable(QStringLiteral("%1 row %2 twice")
                                .arg(QLatin1String(entry.cell.column))
                                .arg(entry.cell.id)));
    }
}

// A fresh settings file has a row and a column for every setting the program keeps.
void TestSettingsModel::templateHoldsEveryCell()
{
    QVERIFY(isUsableSettingsFile(m_data->path(QStringLiteral("data.bcs"))));
    for (const SettingEntry &entry : kSettingEntries) {
        writeSetting(entry.cell, QStringLiteral("проверка"));
        QCOMPARE(readSetting(entry.cell), QStringLiteral("проверка"));
    }
}

void TestSettingsModel::loadTakesUpOrRepairs_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("value"); // held after the load, and stored
    QTest::newRow("volume kept") << "BellVolume"
                                 << "64"
                                 << "64";
    QTest::newRow("volume in words") << "BellVolume"
                                     << "громко"
                                     << "0";
    QTest::newRow("volume over 100") << "MusicVolume"
                                     << "101"
                                     << "0";
    QTest::newRow("width between steps kept") << "ColumnWidth"
                                              << "72"
                                              << "72";
    QTest::newRow("width too wide") << "ColumnWidth"
                                    << "500"
                                    << "55";
    QTest::newRow("width empty") << "ColumnWidth"
                                 << ""
                                 << "55";
    QTest::newRow("200 classes") << "GridClasses"
                                 << "200"
                                 << "200";
    QTest::newRow("no classes") << "GridClasses"
                                << "0"
                                << "17";
    QTest::newRow("21 lesson rows") << "GridLessons"
                                    << "21"
                                    << "6";
    QTest::newRow("warning 5 minutes") << "WarningLead"
                                       << "5"
                                       << "5";
    QTest::newRow("warning 4 minutes: not offered") << "WarningLead"
                                                    << "4"
                                                    << "0";
    QTest::newRow("warning -1") << "WarningLead"
                                << "-1"
                                << "0";
    QTest::newRow("an index is any text") << "BreakIndex"
                                          << "x"
                                          << "x";
    QTest::newRow("a text as typed") << "Organizac"
                                     << " Школа №1 "
                                     << " Школа №1 ";
}

void TestSettingsModel::loadTakesUpOrRepairs()
{
    QFETCH(QString, cell);
    QFETCH(QString, stored);
    QFETCH(QString, value);
    writeSetting(cellNamed(cell), stored);
    m_settings->load();
    QCOMPARE(m_settings->text(cellNamed(cell)), value);
    QCOMPARE(readSetting(cellNamed(cell)), value);
}

// Whatever reads the settings takes every cell up at the load; what that sets in motion (a
// control put on its value, a slider put on its step) stores nothing of its own.
void TestSettingsModel::loadTellsOfEveryCellAndStoresNothing()
{
    writeSetting(Cell::ColumnWidth, QStringLiteral("72"));
    QStringList told;
    connect(m_settings.get(), &SettingsModel::changed, this, [&](SettingCell cell) {
        told << QStringLiteral("%1/%2").arg(QLatin1String(cell.column)).arg(cell.id);
        if (cell == Cell::ColumnWidth)
            m_settings->setNumber(Cell::ColumnWidth, 70);
    });
    m_settings->load();
    QCOMPARE(told.size(), int(std::size(kSettingEntries)) + 1); // and the width's own change
    QCOMPARE(m_settings->number(Cell::ColumnWidth), 70);
    QCOMPARE(readSetting(Cell::ColumnWidth), QStringLiteral("72"));
}

void TestSettingsModel::aChangeIsToldThenStored()
{
    m_settings->load();
    QSignalSpy changed(m_settings.get(), &SettingsModel::changed);
    QString storedWhenTold;
    connect(m_settings.get(), &SettingsModel::changed, this,
            [&] { storedWhenTold = readSetting(Cell::BreakMusic); });
    m_settings->setFlag(Cell::BreakMusic, true);
    QCOMPARE(changed.size(), 1);
    QVERIFY(changed.first().first().value<SettingCell>() == Cell::BreakMusic);
    QCOMPARE(storedWhenTold, QStringLiteral("0")); // told first, so a failed write stops nothing
    QCOMPARE(readSetting(Cell::BreakMusic), QStringLiteral("1"));
    QVERIFY(m_settings->flag(Cell::BreakMusic));
}

void TestSettingsModel::theSameValueAgainDoesNothing()
{
    m_settings->load();
    m_settings->setNumber(Cell::BellVolume, 64);
    writeSetting(Cell::BellVolume, QStringLiteral("1")); // behind the model's back
    QSignalSpy changed(m_settings.get(), &SettingsModel::changed);
    m_settings->setNumber(Cell::BellVolume, 64);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("1"));
}

// Before the load the model holds its initial values, not the file's: what is set is stored
// even when it is the value held.
void TestSettingsModel::beforeTheLoadEveryValueIsStored()
{
    QCOMPARE(readSetting(Cell::LocalMode), QStringLiteral("1")); // the template's local mode
    QSignalSpy changed(m_settings.get(), &SettingsModel::changed);
    m_settings->setFlag(Cell::LocalMode, false);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(readSetting(Cell::LocalMode), QStringLiteral("0"));
}

void TestSettingsModel::aValueHoldsWhereTheStoreFails()
{
    m_settings->load();
    static QStringList reported;
    reported.clear();
    setSettingWriteReporter([](const QString &message) { reported << message; });
    // SQLite keeps its rollback journal beside the database; a folder in its place makes every
    // write fail, whoever runs the test.
    QVERIFY(QDir(m_data->path(QString())).mkdir(QStringLiteral("data.bcs-journal")));
    m_settings->setNumber(Cell::MusicVolume, 35);
    m_settings->setNumber(Cell::MusicVolume, 36);
    QCOMPARE(m_settings->number(Cell::MusicVolume), 36);
    if (reported.isEmpty())
        QSKIP("SQLite writes here even without its journal (Wine)");
    QCOMPARE(reported.size(), 1); // once, until a write succeeds again
}

void TestSettingsModel::warningLeadIsOneTheListOffers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("minutes");
    for (const int minutes : kWarningLeadChoices)
        QTest::addRow("%d", minutes) << QString::number(minutes) << minutes;
    QTest::newRow("4") << "4" << 0;
    QTest::newRow("words") << "пять" << 0;
}

void TestSettingsModel::warningLeadIsOneTheListOffers()
{
    QFETCH(QString, stored);
    // Held without the load's repair, as a value set before it would be.
    m_settings->setText(Cell::WarningLead, stored);
    QTEST(warningLeadMinutesOf(*m_settings), "minutes");
}

BELLS_TEST_GUILESS_MAIN(TestSettingsModel)
#include "tst_settings_model.moc"
