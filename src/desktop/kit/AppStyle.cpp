#include "desktop/kit/AppStyle.h"

#include "desktop/kit/FocusFrame.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <functional>

namespace {

// An icon made by `make` when it is first drawn or measured; everything about it is then the made icon's.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Made().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon& Made() {
        if (make_) {
            made_ = make_();
            make_ = nullptr;
        }
        return made_;
    }
    std::function<QIcon()> make_;
    QIcon made_;
};

}  // namespace

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Asked of the style as it is then; the widget may be gone by that time, and is not needed for these two.
    QPointer<QStyle> style(baseStyle());
    return QIcon(new DeferredIcon([style, icon] { return style ? style->standardIcon(icon) : QIcon(); }));
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        FocusFrame::Draw(*painter, option->rect, option->palette, option->palette.color(QPalette::Window));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button) return QProxyStyle::drawControl(element, option, painter, widget);
    // The button without the default's or the focus's look, then the program's focus frame inside its border.
    QStyleOptionButton plain(*button);
    plain.features &= ~QStyleOptionButton::DefaultButton;
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &plain, painter, widget);
    if (button->state & State_HasFocus)
        FocusFrame::Draw(*painter, button->rect.adjusted(2, 2, -2, -2), button->palette,
                         button->palette.color(QPalette::Button));
}
