#pragma once
// Tells a screen reader what changed where the user is not: a result that a keystroke or a click recalculated.
// The window holds one Announcer, an invisible notification. Changed results are collected for a moment (typing
// "100" recalculates three times; only the last is worth saying) and then said together, each with its purpose.
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    // The last message, what the notification's name reads.
    const QString& message() const { return message_; }
    // Says `text` at once.
    void Say(const QString& text);
    // A result label's text changed: said with its description after the typing settles, if its window has an
    // Announcer and the label is on screen.
    static void ResultChanged(QLabel* label);
    // Says `text` at once through the announcer of `widget`'s window, if it has one.
    static void SayFor(QWidget* widget, const QString& text);
    static constexpr int kSettleMs = 600;

private:
    void Flush();
    QString message_;
    QTimer settle_;
    QList<QPointer<QLabel>> pending_;
};

// A read-only result that the keyboard reaches: in the Tab chain of its page, with a focus frame when focused.
class ResultField : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
