#pragma once

#include <lumarel/lumarel_export.h>

/// Declares the QML module "RLumarel" 1.0, which has no types. Qt QML calls this by itself once the
/// library is loaded.
LUMAREL_EXPORT void qml_register_types_RLumarel();
