#pragma once

/// Marks the host's types and functions that cross the boundary to a plug-in module: they are
/// defined once, in the host library, so that a module's exceptions, casts and virtual calls meet
/// the same type information as the host's.
#define VARO_HOST_API [[gnu::visibility("default")]]
