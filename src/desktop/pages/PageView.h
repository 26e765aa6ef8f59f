#pragma once
// What every page view is. An event travels one way: a widget's signal reaches the page model's action (the
// handler of its documented name), the model changes its state and may call its host (a message, a focus move, a
// beep), and Render() then shows the model's state again with the widgets' signals blocked, so that a render
// never re-enters the model. A view decides nothing of its own.
#include <QList>
#include <QWidget>
#include <type_traits>

class PageView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void Render() = 0;
    // Every control of the page that the keyboard reaches, in reading order: lists, boxes, buttons, results.
    virtual QList<QWidget*> TabStops() const = 0;

protected:
    // Runs `action` on each `signal` of `sender` (with the signal's arguments where it takes them), then renders.
    template <class Sender, class Signal, class Action>
    void React(Sender* sender, Signal signal, Action action) {
        connect(sender, signal, this, [this, action](auto&&... args) {
            if constexpr (std::is_invocable_v<Action, decltype(args)...>)
                action(std::forward<decltype(args)>(args)...);
            else
                action();
            Render();
        });
    }
    // The Tab chain in the order TabStops() gives.
    void ChainTabStops() {
        const QList<QWidget*> stops = TabStops();
        for (qsizetype i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
    }
};
