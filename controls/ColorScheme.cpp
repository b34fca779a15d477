/*
 * Lets the build fail if padding would break Entry's indexing.
 */
#include "controls/ColorScheme.h"

static_assert(sizeof(ColorScheme) == ColorScheme::kCount * sizeof(COLORREF), "the scheme is seven packed colours");
