// A window that reaches into another through its global.
void closeTheOther()
{
    Form7->hide();
}
