#include "core/settings/settings_layout.h"

#include "core/settings/settings_store.h"

#include "core/common/app_error.h"

namespace {

const QString kTable = QStringLiteral("Setting");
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
