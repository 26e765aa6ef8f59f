#include "desktop/kit/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
// A notification, for screen readers: they say its name when it appears.
class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcer")) return new AccessibleAnnouncer(static_cast<Announcer*>(object));
    return nullptr;
}
}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
    setObjectName("Announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);  // nothing to see: it only speaks
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { Flush(); });
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty()) return;
    message_ = text;
    // Appearing is what a notification is announced by.
    hide();
    show();
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

namespace {
Announcer* AnnouncerOf(QWidget* widget) {
    return widget ? widget->window()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
}  // namespace

void Announcer::SayFor(QWidget* widget, const QString& text) {
    if (Announcer* announcer = AnnouncerOf(widget)) announcer->Say(text);
}

void Announcer::ResultChanged(QLabel* label) {
    if (!label || !label->isVisible()) return;
    Announcer* announcer = AnnouncerOf(label);
    if (!announcer) return;
    if (!announcer->pending_.contains(label)) announcer->pending_ << label;
    announcer->settle_.start();
}

void Announcer::Flush() {
    QStringList parts;
    for (const QPointer<QLabel>& label : pending_) {
        if (!label || !label->isVisible() || label->text().isEmpty()) continue;
        const QString purpose = label->accessibleDescription();
        parts << (purpose.isEmpty() ? label->text() : purpose + " " + label->text());
    }
    pending_.clear();
    Say(parts.join(". "));
}

void ResultField::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ResultField::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void ResultField::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}
