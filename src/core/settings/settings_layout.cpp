/*
 * Typed reads and writes of settings cells over SchitDan and ZapisDan, plus the range checks that
 * kSettingEntries refers to. Two pieces of shared state go with them. A loading depth, raised and
 * lowered by SettingsLoading, silences writeSetting. A reporter turns write failures into one
 * message instead of an AppError.
 */
#include "core/settings/settings_layout.h"

#include "core/settings/password_hash.h"
#include "core/settings/settings_store.h"

#include "core/common/app_error.h"

#include <algorithm>
#include <iterator>

namespace {

const QString kTable = QStringLiteral("Setting");
// A counter, not a flag, so SettingsLoading objects can nest: writes resume only when the
// outermost one is destroyed.
int loadingDepth = 0;
SettingWriteReporter reporter = nullptr;
bool failureReported = false;

void store(SettingCell cell, const QString &value)
{
    try {
        ZapisDan(kTable, QLatin1String(cell.column), value, QString::number(cell.id));
        failureReported = false;
    } catch (const AppError &error) {
        if (!reporter)
            throw;
        if (!failureReported)
            reporter(error.message());
        failureReported = true;
    }
}

} // namespace

namespace {

bool numberWithin(const QString &text, int lowest, int highest)
{
    bool ok = false;
    // Text that is no number, the empty text included, fails ok and so counts as out of range.
    // isColumnWidth takes "55" and "100" but not "54" or "".
    const int value = text.toInt(&ok);
    return ok && value >= lowest && value <= highest;
}

} // namespace

bool isPercent(const QString &stored)
{
    return numberWithin(stored, 0, 100);
}

bool isColumnWidth(const QString &stored)
{
    return numberWithin(stored, 55, 100);
}

bool isGridClassCount(const QString &stored)
{
    return numberWithin(stored, 1, 200);
}

bool isGridLessonCount(const QString &stored)
{
    return numberWithin(stored, 1, 20);
}

bool isOfferedWarningLead(const QString &stored)
{
    bool ok = false;
    const int minutes = stored.toInt(&ok);
    return ok
        && std::find(std::begin(kWarningLeadChoices), std::end(kWarningLeadChoices), minutes)
        != std::end(kWarningLeadChoices);
}

bool isPasswordLineOrNone(const QString &stored)
{
    return stored.isEmpty() || PasswordHash::isLine(stored);
}

bool operator==(const SettingCell &a, const SettingCell &b)
{
    // Columns are compared by their text, not by pointer, so two SettingCell values written in
    // different places still match when column and id agree.
    return a.id == b.id && qstrcmp(a.column, b.column) == 0;
}

QString readSetting(SettingCell cell)
{
    return SchitDan(QLatin1String(cell.column), kTable, QString::number(cell.id));
}

bool readFlag(SettingCell cell)
{
    return readSetting(cell) == QLatin1String("1");
}

void writeSetting(SettingCell cell, const QString &value)
{
    if (loadingDepth == 0)
        store(cell, value);
}

void repairSetting(SettingCell cell, const QString &value)
{
    store(cell, value);
}

void setSettingWriteReporter(SettingWriteReporter newReporter)
{
    reporter = newReporter;
    failureReported = false;
}

SettingsLoading::SettingsLoading()
{
    ++loadingDepth;
}

SettingsLoading::~SettingsLoading()
{
    --loadingDepth;
}

void writeFlag(SettingCell cell, bool on)
{
    writeSetting(cell, on ? QStringLiteral("1") : QStringLiteral("0"));
}
