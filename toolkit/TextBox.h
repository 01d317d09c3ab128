#pragma once
#include "toolkit/TwipsWidget.h"
#include <QLineEdit>
#include <functional>

namespace qs {

// A one-line text box with a key filter. Every key press that types a
// character reaches the filter before the box, as its character code: the
// printable characters, Enter (13), Backspace (8), Escape (27) and what Ctrl
// makes of a key (Ctrl+A to Ctrl+Z 1 to 26, Ctrl+Enter 10, Ctrl+Backspace
// 127). The filter may change the code or set it to 0 to drop the key.
// Enter that passes raises returnPressed, Backspace deletes; any other
// control character that passes puts nothing in the box. Keys that type no
// character (arrows, Delete, Home, End) edit the box without the filter.
//
// Text that does not come by typing (pasted with the keys, the context menu
// or the middle button, or dropped) goes into the box as it is, unless
// pasteRefused is set: then the box stays as it was and pasteRefused runs.
class TextBox : public TwipsWidget<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, const QString& text = {});

    std::function<void(int& keyAscii)> keyPress;
    std::function<void()> pasteRefused;

    QString Text() const { return text(); }
    void setTextValue(const QString& value) { setText(value); }

    QColor BackColor() const { return palette().color(QPalette::Base); }
    QColor ForeColor() const { return palette().color(QPalette::Text); }
    void setBoxColors(const QColor& back, const QColor& fore);

    // Feeds one character code through the filter and into the box, as a key
    // press of the learner would. Used by the key handler and by tests.
    void typeKey(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void typeText(const QString& text);
};

} // namespace qs
