// Where an application keeps its settings file: the desktop's folder for configuration.
#pragma once

#include "platform/vcl/System.h"

// $XDG_CONFIG_HOME/<ApplicationName>/settings.json, or ~/.config/... when XDG_CONFIG_HOME is not
// set or not absolute (as the desktop's rules say). The folders are created (readable by the
// user only) when missing, so the answer can be handed to ZQCreateFileStorage at once. An
// application name that is not a single folder name, or a folder that cannot be created, raises
// EZQException.
String ZQSettingsFilePath(const String& ApplicationName);
