/*
 * Double activations always open settings; single ones only when singleActivationsOnly holds.
 */
#include "ui/shell/tray_kind.h"

bool activationOpensSettings(TrayActivation activation, bool singleActivationsOnly)
{
    return activation == TrayActivation::Double
        || (activation == TrayActivation::Single && singleActivationsOnly);
}
