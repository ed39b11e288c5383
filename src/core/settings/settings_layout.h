// Which cell of the settings table holds which setting, each setting's initial value and the
// values it may take, and typed access to a cell.
#pragma once

#include <QString>

struct SettingCell
{
    const char *column;
    int id;
};

bool operator==(const SettingCell &a, const SettingCell &b);

namespace Cell {
inline constexpr SettingCell Organizac { "set_1", 1 }; // organisation name for captions
inline constexpr SettingCell ServerAddress { "set_1", 3 };
inline constexpr SettingCell ServerPort { "set_1", 4 };
inline constexpr SettingCell BellsOn { "set_1", 5 };
inline constexpr SettingCell BellKindVoice { "set_1", 6 }; // "1" voice, else ring
inline constexpr SettingCell LocalMode { "set_1", 7 }; // "1" local, else server
inline constexpr SettingCell WhiteText { "set_1", 8 }; // "1" white, "2" "Авто", else black
inline constexpr SettingCell SidePanelShown { "set_1", 9 };
inline constexpr SettingCell BellVolume { "set_2", 1 };
inline constexpr SettingCell MusicVolume { "set_2", 2 };
inline constexpr SettingCell LessonStartRandom { "set_2", 3 };
inline constexpr SettingCell LessonStartIndex { "set_2", 4 };
inline constexpr SettingCell BreakRandom { "set_2", 5 };
inline constexpr SettingCell BreakIndex { "set_2", 6 };
inline constexpr SettingCell LessonsOverRandom { "set_2", 7 };
inline constexpr SettingCell LessonsOverIndex { "set_2", 8 };
inline constexpr SettingCell WidgetShown { "set_2", 9 };
inline constexpr SettingCell BreakMusic { "set_3", 1 };
inline constexpr SettingCell ZeroLesson { "set_3", 2 };
inline constexpr SettingCell BreakInsteadOfEnd { "set_3", 3 };
inline constexpr SettingCell Autostart { "set_3", 4 };
inline constexpr SettingCell SchemesInOrder { "set_3", 5 };
inline constexpr SettingCell ColumnWidth { "set_3", 6 };
inline constexpr SettingCell GridClasses { "set_3", 7 };
inline constexpr SettingCell GridLessons { "set_3", 8 };
inline constexpr SettingCell GridResetDate { "set_3", 9 };
// Rows added later: a settings file without them gets them, with these defaults, when it opens.
inline constexpr SettingCell WarningLead { "set_1", 10 }; // minutes before a lesson, "0" off
inline constexpr SettingCell WarningRandom { "set_2", 10 };
inline constexpr SettingCell WarningIndex { "set_3", 10 };
inline constexpr SettingCell ServerClock { "set_1", 11 }; // "1": the bells on the server's time
inline constexpr SettingCell QuietDay { "set_2", 11 }; // "2026-12-13": no bells that day
inline constexpr SettingCell HideOverFullScreen { "set_3", 11 };
// The administrator's password line ("pbkdf2-sha256$..."), empty when none is set.
inline constexpr SettingCell AdminPassword { "set_1", 12 };
// "Положение полосы": "0" centred over the taskbar, "1" at its left end, "2" at its right end.
inline constexpr SettingCell StripAlong { "set_1", 13 };
// "Экран": the name of the screen the strip and the side panel stand on, empty for the main one.
inline constexpr SettingCell StripScreen { "set_2", 13 };
} // namespace Cell

// Each bell event's "Случайное" and list position, in the order of the events: lesson start,
// break, end of lessons, warning.
struct SoundCells
{
    SettingCell random, index;
};
inline constexpr SoundCells kSoundCells[] { { Cell::LessonStartRandom, Cell::LessonStartIndex },
                                            { Cell::BreakRandom, Cell::BreakIndex },
                                            { Cell::LessonsOverRandom, Cell::LessonsOverIndex },
                                            { Cell::WarningRandom, Cell::WarningIndex } };

// What a stored number may be; a stored number that is not is put back to the value in force.
bool isPercent(const QString &stored); // a volume, 0 to 100
bool isColumnWidth(const QString &stored); // 55 to 100 pixels
bool isGridClassCount(const QString &stored); // 1 to 200
bool isGridLessonCount(const QString &stored); // 1 to 20
bool isOfferedWarningLead(const QString &stored); // one of kWarningLeadChoices
bool isPasswordLineOrNone(const QString &stored); // empty, or a line PasswordHash can check

// The warning's lead times the settings offer, in minutes; 0 is off.
inline constexpr int kWarningLeadChoices[] = { 0, 1, 2, 3, 5 };

// One setting: its cell, the value in force before the store is read (every option off, the
// volumes silent, no sound file chosen, each control as the settings window makes it), and for a
// number the values it may take.
struct SettingEntry
{
    SettingCell cell;
    const char *initial;
    bool (*usable)(const QString &stored) = nullptr; // any text when null
};

// Every setting the program keeps, one row each. A new setting is a cell above, a row here and
// its row or column in the template script.
inline constexpr SettingEntry kSettingEntries[] = {
    { Cell::Organizac, "" },
    { Cell::ServerAddress, "" },
    { Cell::ServerPort, "" },
    { Cell::BellsOn, "0" },
    { Cell::BellKindVoice, "1" },
    { Cell::LocalMode, "0" },
    { Cell::WhiteText, "1" },
    { Cell::SidePanelShown, "0" },
    { Cell::BellVolume, "0", isPercent },
    { Cell::MusicVolume, "0", isPercent },
    { Cell::LessonStartRandom, "0" },
    { Cell::LessonStartIndex, "-1" },
    { Cell::BreakRandom, "1" },
    { Cell::BreakIndex, "-1" },
    { Cell::LessonsOverRandom, "1" },
    { Cell::LessonsOverIndex, "-1" },
    { Cell::WidgetShown, "0" },
    { Cell::BreakMusic, "0" },
    { Cell::ZeroLesson, "0" },
    { Cell::BreakInsteadOfEnd, "0" },
    { Cell::Autostart, "0" },
    { Cell::SchemesInOrder, "0" },
    { Cell::ColumnWidth, "55", isColumnWidth },
    { Cell::GridClasses, "17", isGridClassCount },
    { Cell::GridLessons, "6", isGridLessonCount },
    { Cell::GridResetDate, "" },
    { Cell::WarningLead, "0", isOfferedWarningLead },
    { Cell::WarningRandom, "0" },
    { Cell::WarningIndex, "-1" },
    { Cell::ServerClock, "0" },
    { Cell::QuietDay, "" },
    { Cell::HideOverFullScreen, "0" },
    { Cell::AdminPassword, "", isPasswordLineOrNone },
    { Cell::StripAlong, "0" },
    { Cell::StripScreen, "" },
};

QString readSetting(SettingCell cell);
// Only the exact text "1" is on.
bool readFlag(SettingCell cell);

// Stores a value. A store that cannot be written (read-only, full disk) must not stop the
// program: with a reporter set, a failed write goes to it once, until a write succeeds again,
// and the caller goes on with the value it holds. Without one the failure throws AppError.
void writeSetting(SettingCell cell, const QString &value);
void writeFlag(SettingCell cell, bool on);
using SettingWriteReporter = void (*)(const QString &message);
void setSettingWriteReporter(SettingWriteReporter reporter);

// While one lives, writeSetting stores nothing: the stored values are being put into the
// controls, whose change handlers would only write back what was just read.
class SettingsLoading
{
public:
    SettingsLoading();
    ~SettingsLoading();
    SettingsLoading(const SettingsLoading &) = delete;
    SettingsLoading &operator=(const SettingsLoading &) = delete;
};

// Stores a value found missing or unusable, also while the settings load.
void repairSetting(SettingCell cell, const QString &value);
