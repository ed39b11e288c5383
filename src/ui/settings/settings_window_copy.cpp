// The settings window's copy icon: the bell times of the editor as a table on the clipboard.
#include "ui/settings/settings_window.h"

#include "ui/common/table_clipboard.h"
#include "ui/editor/bell_editor.h"

void TForm3::StrToClipboard(const QString &html)
{
    copyTableToClipboard(html);
}

void TForm3::Image9Click()
{
    editor->Image9Click();
}
