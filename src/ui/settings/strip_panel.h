// The settings window's strip controls: the text colour ("Белый", "Черный", "Авто") and where the
// strip stands ("Положение полосы" along the taskbar, "Экран" for a classroom's projector), each
// bound to its setting. The window places the two boxes.
#pragma once

#include <QObject>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class SettingsModel;

class StripPanel : public QObject
{
    Q_OBJECT
public:
    StripPanel(QWidget *parent, SettingsModel *settings);

    QGroupBox *colourBox; // "Цвет текста на панели задач"
    QRadioButton *sRadioButton1; // "Белый"
    QRadioButton *sRadioButton2; // "Черный"
    QRadioButton *textAuto; // "Авто": by the brightness under the strip
    QGroupBox *placeBox; // "Полоса на панели задач"
    QLabel *stripAlongLabel;
    QComboBox *stripAlong; // "по центру", "слева", "справа"
    QLabel *stripScreenLabel;
    QComboBox *stripScreen; // "основной" and every screen by its name

    // The screens as they are now: one connected or unplugged changes the list, and a chosen
    // screen that is not connected stays chosen, marked so.
    void listScreens();

private:
    SettingsModel *m_settings;
};
