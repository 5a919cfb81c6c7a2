#pragma once

// The DNG value types in Lumarel's interface: those of the host's own SDK if the library was built
// against one, else Lumarel's stand-ins. The two differ in layout, so the choice is made here and
// never by the order of a host's include path.
#ifdef LUMAREL_HOST_DNG_SDK
#include <dng_exceptions.h>
#include <dng_hue_sat_map.h>
#include <dng_negative.h>
#else
#include <lumarel/platform/dng/dng_exceptions.h>
#include <lumarel/platform/dng/dng_hue_sat_map.h>
#include <lumarel/platform/dng/dng_negative.h>
#endif
