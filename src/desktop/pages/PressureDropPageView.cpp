/*
 * Builds the single-phase line pressure drop page and keeps it in step with its model: four input
 * rows of unit list and number box, a material list with a roughness result and roughness box, two
 * result rows with their unit lists, and the Reynolds number and friction factor. Each list
 * activation and each box edit goes to the model's Select or Type through React, which then calls
 * Render to copy every list, box and result back from the model. Lists and boxes live in arrays
 * indexed by the model's List and Box enumerators. An event filter tells the model when the
 * material list, the pressure drop unit list or the roughness box loses focus, and a Whole Line
 * action opens the whole-line window over the same model.
 */
#include "desktop/pages/PressureDropPageView.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <tuple>

#include "desktop/pages/ViewKit.h"
#include "desktop/pages/WholeLineWindow.h"

using namespace ViewKit;
using Box = PressureDropPageModel::Box;
using List = PressureDropPageModel::List;

namespace {
// Turns an enumerator into its array slot. The constructor and Render walk every slot from zero to
// the array size and cast it back to List or Box, so every slot must be filled by some enumerator.
constexpr std::size_t Idx(auto e) { return static_cast<std::size_t>(e); }

// Frames a result in a one-pixel box and lets the mouse select its text without editing it. It
// returns the same pointer so it can wrap the call that makes the field.
ResultField* Bordered(ResultField* l) {
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
}  // namespace

PressureDropPageView::PressureDropPageView(PressureDropPageModel& model, QWidget* parent)
    : PageView(parent), model_(model) {
    setObjectName("PressureDropPage");
    setFont(PageFont());
    Place(Band(this, " Line Pressure Drop (Single Phase)", "Label1", QPalette::Shadow), 90, 480, 3270, 270);

    // One input row: its caption, the List and Box slots it fills, their object names, and the
    // phrase the accessible names use (a list's name adds " unit", so "Flow" gives "Flow unit").
    struct Input {
        const char* caption;
        List list;
        const char* listName;
        Box box;
        const char* boxName;
        const char* what;
    };
    const Input inputs[] = {
        {"Pipe Id", List::PipeId, "cboPipeId", Box::PipeId, "Text11(0)", "Pipe inside diameter"},
        {"Flow", List::Flow, "cmbFlowUnits", Box::Flow, "txtFlow", "Flow"},
        {"Density", List::Density, "cmbDensityUnits", Box::Density, "txtDensity", "Density"},
        {"Viscosity", List::Viscosity, "cmbViscosityUnits", Box::Viscosity, "txtViscosity", "Viscosity"},
    };
    for (int i = 0; i < 4; ++i) {
        const Input& in = inputs[i];
        // Rows are 330 apart from 810, so Density, the third row, starts at 1470. Each caption
        // sits 45 below the top of its list and box.
        const double top = 810 + i * 330;
        auto* caption = Named(new QLabel(in.caption, this), QString("lblPDrop(%1)").arg(i));
        Place(caption, 105, top + 45, 900, 225);
        lists_[Idx(in.list)] = Named(new QComboBox(this), in.listName, QString(in.what) + " unit");
        Place(lists_[Idx(in.list)], 1020, top, 1380, 300);
        boxes_[Idx(in.box)] = Named(new QLineEdit(this), in.boxName, in.what);
        // Each input box takes at most eight characters.
        boxes_[Idx(in.box)]->setMaxLength(8);
        Place(boxes_[Idx(in.box)], 2460, top, 900, 300);
    }
    auto* materialCaption = Named(new QLabel("Pipe Material (Roughness)", this), "lblPDrop(4)");
    Place(materialCaption, 105, 2160, 2295, 225);
    lists_[Idx(List::Material)] = Named(new QComboBox(this), "cmbMaterial", "Pipe material");
    Place(lists_[Idx(List::Material)], 105, 2400, 2295, 300);
    // The roughness result and the roughness box below are both placed at 2460, 2400, 900 by 300,
    // so they occupy the same rectangle.
    roughnessLabel_ = Bordered(ResultLabel(this, "lblRoughnessVal", "Roughness"));
    roughnessLabel_->SetUnit("ft");
    Place(roughnessLabel_, 2460, 2400, 900, 300);
    boxes_[Idx(Box::Roughness)] = Named(new QLineEdit(this), "txtRoughnessVal", "Roughness, ft");
    boxes_[Idx(Box::Roughness)]->setMaxLength(8);
    Place(boxes_[Idx(Box::Roughness)], 2460, 2400, 900, 300);

    // One result row. `label` numbers its caption after the four input captions and the material
    // caption. `value` points at the member that receives the made field.
    struct Output {
        const char* caption;
        int label;
        List list;
        const char* listName;
        ResultField** value;
        const char* valueName;
        const char* what;
        double top;
    };
    const Output outputs[] = {
        {"Velocity", 5, List::Velocity, "cmbVelocityUnits", &velocity_, "lblVelocityVal", "Velocity", 2760},
        {"Pressure Drop", 6, List::PressureDrop, "cmbPressureDropUnits", &pressureDrop_, "lblPressDropValue",
         "Pressure drop", 3360},
    };
    // The caption sits at `top`, and the unit list and value sit 240 lower. Velocity has its
    // caption at 2760 and its list and value at 3000.
    for (const Output& o : outputs) {
        auto* caption = Named(new QLabel(o.caption, this), QString("lblPDrop(%1)").arg(o.label));
        Place(caption, 105, o.top, 2295, 225);
        lists_[Idx(o.list)] = Named(new QComboBox(this), o.listName, QString(o.what) + " unit");
        Place(lists_[Idx(o.list)], 105, o.top + 240, 2295, 300);
        *o.value = Bordered(ResultLabel(this, o.valueName, o.what));
        Place(*o.value, 2460, o.top + 240, 900, 300);
    }
    Place(Named(new QLabel("Reynolds No.", this), "lblPDrop(7)"), 105, 3960, 1500, 225);
    Place(Named(new QLabel("Friction Factor", this), "lblPDrop(8)"), 1800, 3960, 1560, 225);
    reynolds_ = Bordered(ResultLabel(this, "lblReNoVal", "Reynolds number"));
    Place(reynolds_, 105, 4200, 1500, 300);
    friction_ = Bordered(ResultLabel(this, "lblFricFacVal", "Friction factor"));
    Place(friction_, 1800, 4200, 1560, 300);

    // The slot number is captured and cast back to List, so the model learns which list it is and
    // which row was activated.
    for (std::size_t l = 0; l < lists_.size(); ++l)
        React(lists_[l], &QComboBox::activated, [this, l](int index) { model_.Select(static_cast<List>(l), index); });
    // Every keystroke, not only a finished entry, goes to the model, with the text converted to a
    // std::string.
    for (std::size_t b = 0; b < boxes_.size(); ++b)
        React(boxes_[b], &QLineEdit::textChanged,
              [this, b](const QString& t) { model_.Type(static_cast<Box>(b), t.toStdString()); });
    // Beside the page: the whole line, from the page and from each result's context menu.
    auto* wholeLine = new QAction(tr("Whole Line..."), this);
    wholeLine->setObjectName("mnuWholeLine");
    connect(wholeLine, &QAction::triggered, this, [this] { ShowWholeLine(); });
    // With this policy the page's right-click menu lists its actions, which means the one Whole
    // Line action. The four results below share that same action object, so each of their menus
    // triggers the same ShowWholeLine.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(wholeLine);
    for (QLabel* result : {velocity_, pressureDrop_, reynolds_, friction_}) result->addAction(wholeLine);
    // These three controls have page moves of their own when they lose focus, and eventFilter
    // turns those losses into model calls.
    lists_[Idx(List::Material)]->installEventFilter(this);
    lists_[Idx(List::PressureDrop)]->installEventFilter(this);
    boxes_[Idx(Box::Roughness)]->installEventFilter(this);
    // This must come last, because TabStops reads controls that are only made above.
    ChainTabStops();
}

QList<QWidget*> PressureDropPageView::TabStops() const {
    // The page's own moves on leaving the material, the roughness and the pressure drop unit give this order too.
    return {lists_[Idx(List::PipeId)],
            boxes_[Idx(Box::PipeId)],
            lists_[Idx(List::Flow)],
            boxes_[Idx(Box::Flow)],
            lists_[Idx(List::Density)],
            boxes_[Idx(Box::Density)],
            lists_[Idx(List::Viscosity)],
            boxes_[Idx(Box::Viscosity)],
            lists_[Idx(List::Material)],
            boxes_[Idx(Box::Roughness)],
            roughnessLabel_,
            lists_[Idx(List::Velocity)],
            velocity_,
            lists_[Idx(List::PressureDrop)],
            pressureDrop_,
            reynolds_,
            friction_};
}

bool PressureDropPageView::eventFilter(QObject* watched, QEvent* event) {
    // A loss of focus only counts when focus has not moved into one of the watched control's own
    // children.
    if (event->type() == QEvent::FocusOut && !static_cast<QWidget*>(watched)->isAncestorOf(focusWidget())) {
        const auto* f = static_cast<QFocusEvent*>(event);
        // Losing focus to the control's own popup does not count. Leaving by the keyboard does not
        // count either, because the Tab order from TabStops already gives the same moves.
        if (f->reason() != Qt::PopupFocusReason && !LeftByKeyboard(f)) {
            if (watched == lists_[Idx(List::Material)]) model_.MaterialLostFocus();
            if (watched == lists_[Idx(List::PressureDrop)]) model_.PressureDropUnitsLostFocus();
            if (watched == boxes_[Idx(Box::Roughness)]) model_.RoughnessLostFocus();
        }
    }
    // The filter never consumes the event. The watched control still gets every focus event.
    return QWidget::eventFilter(watched, event);
}

// Lists and boxes come first, then each box's unit text. Results come last, so each result's unit
// is set before its value is shown.
void PressureDropPageView::Render() {
    for (std::size_t l = 0; l < lists_.size(); ++l) ViewKit::Render(lists_[l], model_.list(static_cast<List>(l)));
    for (std::size_t b = 0; b < boxes_.size(); ++b) ViewKit::Render(boxes_[b], model_.box(static_cast<Box>(b)));
    // Each number box says its unit after its value.
    for (auto [box, list] : {std::pair{Box::PipeId, List::PipeId},
                             {Box::Flow, List::Flow},
                             {Box::Density, List::Density},
                             {Box::Viscosity, List::Viscosity}})
        boxes_[Idx(box)]->setAccessibleDescription(QString::fromStdString(model_.list(list).text));
    // Velocity and pressure drop take their units from the current text of their unit lists.
    for (auto [value, list] : {std::pair{velocity_, List::Velocity}, {pressureDrop_, List::PressureDrop}})
        value->SetUnit(QString::fromStdString(model_.list(list).text));
    ViewKit::Render(roughnessLabel_, model_.lblRoughnessVal());
    ViewKit::Render(velocity_, model_.lblVelocityVal());
    ViewKit::Render(pressureDrop_, model_.lblPressDropValue());
    ViewKit::Render(reynolds_, model_.lblReNoVal());
    ViewKit::Render(friction_, model_.lblFricFacVal());
}

// The window opens over the top-level window and works on this page's model.
void PressureDropPageView::ShowWholeLine() { OpenWholeLine(model_, window()); }
