#include "platform/Types.h"
