#pragma once

#include "objects/TypePlotObj.h"

#include <QWidget>

namespace orvandel {

class ObjectView;
class Plot;
class PlotObjects;

/// The widget of an object's kind, as a child of `panel`.
ObjectView* makeView(const ObjectPointer& object, PlotObjects& objects, Plot& plot, QWidget* panel);

} // namespace orvandel
