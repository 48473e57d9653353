/*
 * Creates the one shared settings object when it is first asked for.
 */
#include "core/PlayerSettings.h"

PlayerSettings& PlayerSettings::get() {
    static PlayerSettings settings;
    return settings;
}
