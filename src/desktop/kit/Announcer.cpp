/*
 * Announces changed results to screen readers through one invisible Announcer widget per window,
 * which a factory installed on first use presents to Qt's accessibility as a notification. For
 * finds or builds that announcer under a hidden bar. ResultChanged queues labels and restarts a
 * single-shot timer, and Flush speaks the queued labels as one message. Say stores the message,
 * shows the widget afresh and sends a name-change event.
 */
#include "desktop/kit/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "desktop/kit/FocusFrame.h"

namespace {
constexpr const char* kBarName = "AnnouncerBar";

// A notification, for screen readers: they say its name when it appears.
class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // The Name text is the stored message, so what is read when the notification appears is
        // whatever Say last set.
        if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->message();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks the factory for each object's class name; null leaves all other widgets their default
// interfaces. The bar is a plain QWidget, so only its object name picks it out for the StatusBar
// role.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcer")) return new AccessibleAnnouncer(static_cast<Announcer*>(object));
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(kBarName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    return nullptr;
}

QWidget* MakeBar(QWidget* window) {
    // The static initializer installs the factory exactly once per process, on the first bar made.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
    auto* bar = new QWidget(window);
    bar->setObjectName(kBarName);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setGeometry(0, 0, 1, 1);  // nothing to see: it only holds the announcer
    // A child created under an already shown window stays hidden until shown, so a bar made after
    // the window appears must be shown here.
    if (window->isVisible()) bar->show();
    return bar;
}
}  // namespace

// MakeBar runs before the QWidget base is built, which makes this a child of the bar and the bar a
// direct child of the window: the two-level shape For searches.
Announcer::Announcer(QWidget* window) : QWidget(MakeBar(window)) {
    setObjectName("Announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // Single-shot, so each restart in ResultChanged moves the one timeout to kSettleMs after the
    // latest change.
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { Flush(); });
}

void Announcer::Say(const QString& text) {
    // Empty text is dropped and the previous message kept, so a Flush with nothing left to say
    // announces nothing.
    if (text.isEmpty()) return;
    message_ = text;
    // Appearing is what a notification is announced by.
    hide();
    show();
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

Announcer* Announcer::For(QWidget* widget) {
    if (!widget) return nullptr;
    QWidget* window = widget->window();
    // Only direct children are searched: window, then bar, then announcer. A dialog, being its own
    // window, gets its own pair.
    if (auto* bar = window->findChild<QWidget*>(kBarName, Qt::FindDirectChildrenOnly))
        if (auto* announcer = bar->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) return announcer;
    // Made on first use and owned by the window through the bar.
    return new Announcer(window);
}

void Announcer::SayFor(QWidget* widget, const QString& text) {
    if (Announcer* announcer = For(widget)) announcer->Say(text);
}

void Announcer::ResultChanged(QLabel* label) {
    if (!label || !label->isVisible()) return;
    Announcer* announcer = For(label);
    // A label already waiting is not added twice, so it is said once, at its first place. Typing
    // "100" calls this three times within 600 ms and yields one Flush.
    if (!announcer->pending_.contains(label)) announcer->pending_ << label;
    announcer->settle_.start();
}

void Announcer::Flush() {
    QStringList parts;
    for (const QPointer<QLabel>& label : pending_) {
        // QPointer is null once a label is destroyed; labels hidden or emptied since they were
        // queued are skipped too.
        if (!label || !label->isVisible() || label->text().isEmpty()) continue;
        if (auto* field = qobject_cast<ResultField*>(label.data())) {
            parts << field->Spoken();
            continue;
        }
        const QString purpose = label->accessibleDescription();
        // A plain label gives "description text", or its text alone without a description.
        parts << (purpose.isEmpty() ? label->text() : purpose + " " + label->text());
    }
    pending_.clear();
    // Two parts "Converted value 3.28 Feet" and "Mass 5" are said as "Converted value 3.28 Feet.
    // Mass 5".
    Say(parts.join(". "));
}

void ResultField::SetPurpose(const QString& purpose) {
    setAccessibleDescription(purpose);
    // The accessible name includes the description, so it is rebuilt.
    UpdateName();
}

void ResultField::SetUnit(const QString& unit) {
    if (unit_ == unit) return;
    unit_ = unit;
    UpdateName();
}

void ResultField::UpdateName() {
    QStringList parts;
    // Empty parts are left out. Purpose "Converted value", unit "Feet" and text "3.28" give
    // "Converted value, Feet, 3.28".
    for (const QString& p : {accessibleDescription(), unit_, text()})
        if (!p.isEmpty()) parts << p;
    const QString name = parts.join(", ");
    // Set only on a real change.
    if (accessibleName() != name) setAccessibleName(name);
}

QString ResultField::Spoken() const {
    QStringList parts;
    // The same parts in spoken order, joined by spaces: "Converted value 3.28 Feet".
    for (const QString& p : {accessibleDescription(), text(), unit_})
        if (!p.isEmpty()) parts << p;
    return parts.join(' ');
}

void ResultField::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    // The frame's contrast is measured against the label's own background when it fills one, else
    // against its parent's window colour.
    const QColor background = autoFillBackground() ? palette().color(backgroundRole())
                                                   : parentWidget()->palette().color(QPalette::Window);
    FocusFrame::Draw(painter, rect(), palette(), background);
}

void ResultField::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // The frame is drawn only while focused, so gaining or losing focus must repaint.
    update();
}

void ResultField::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}
