#include "objects/views/ViewFactory.h"

#include "objects/PlotObjects.h"
#include "objects/hosting/PluginView.h"
#include "objects/views/BannerView.h"
#include "objects/views/BarView.h"
#include "objects/views/ButtonView.h"
#include "objects/views/CheckView.h"
#include "objects/views/DialView.h"
#include "objects/views/DropView.h"
#include "objects/views/ImageView.h"
#include "objects/views/LabelView.h"
#include "objects/views/ListView.h"
#include "objects/views/PlotAreaView.h"
#include "objects/views/SliderView.h"
#include "objects/views/StaticTextView.h"
#include "objects/views/TextBoxView.h"
#include "plot/Plot.h"

namespace orvandel {

ObjectView* makeView(const ObjectPointer& object, PlotObjects& objects, Plot& plot, QWidget* panel)
{
    using enum ObjectKind;

    const PanelMetrics& metrics = objects.metrics();
    switch (object->kind()) {
    case Button:
        return new ButtonView(object, metrics, panel);
    case Check:
        return new CheckView(object, metrics, panel);
    case List:
        return new ListView(object, metrics, panel);
    case Drop:
        return new DropView(object, metrics, panel);
    case Text:
        return new TextBoxView(object, metrics, panel);
    case StaticText:
        return new StaticTextView(object, metrics, panel);
    case Label:
        return new LabelView(object, metrics, panel);
    case Banner:
        return new BannerView(object, metrics, panel);
    case VSlider:
    case HSlider:
        return new SliderView(object, metrics, panel);
    case Meter:
    case Gauge:
        return new DialView(object, metrics, panel);
    case HBar:
    case VBar:
        return new BarView(object, metrics, panel);
    case Image:
    case ImageButton:
        return new ImageView(object, metrics, panel);
    case PlotArea:
        return new PlotAreaView(object, metrics, panel, plot.pointer(), objects.macroMenuRequested);
    case PlugIn:
        break;
    }
    return new PluginView(object, metrics, panel);
}

} // namespace orvandel
