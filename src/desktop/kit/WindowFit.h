#pragma once
// A window opened beside the main one stays on the screen it opens on, whatever the scale: no larger than the
// screen's free area (its layout scrolls what no longer fits) and moved inside it.
class QWidget;

void FitToScreen(QWidget* window);
