#pragma once
// Everything the drawing code needs: device contexts, drawing objects, system colours and
// the surfaces behind them.
#include "platform/BitmapSink.h"
#include "platform/DC.h"
#include "platform/DrawSink.h"
#include "platform/FontMetrics.h"
#include "platform/GdiObjects.h"
#include "platform/RecordingSink.h"
