#include "toolkit/TextBox.h"
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace qs {
namespace {

constexpr int EnterCode = 13;
constexpr int BackspaceCode = 8;

// The character a key with Ctrl held types: the control characters of the
// letters and brackets, line feed for Enter, delete for Backspace; 0 for a
// key that types none with Ctrl (digits, arrows, Insert).
int controlCode(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_BracketLeft:
        return 27;
    case Qt::Key_Backslash:
        return 28;
    case Qt::Key_BracketRight:
        return 29;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 10;
    case Qt::Key_Backspace:
        return 127;
    default:
        return 0;
    }
}

// The code of a key that types no printable character but reaches the filter
// all the same (Enter, Backspace, Escape); 0 for any other key.
int plainControlCode(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterCode;
    case Qt::Key_Backspace:
        return BackspaceCode;
    case Qt::Key_Escape:
        return 27;
    default:
        return 0;
    }
}

bool isControlCode(int code)
{
    return code < 32 || code == 127;
}

// The paste entry of the line edit's own context menu: its caption before
// the shortcut is the line edit's "&Paste" in the language shown.
QAction* pasteActionOf(const QMenu& menu)
{
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
        if (action->objectName() == QLatin1String("edit-paste") || caption == paste)
            return action;
    }
    return nullptr;
}

} // namespace

TextBox::TextBox(QWidget* parent, const QString& text) : TwipsWidget<QLineEdit>(text, parent)
{
    setFrame(true);
    // Every typed character must come as a key press, through the filter;
    // an input method would put its text in the box past it.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TextBox::setBoxColors(const QColor& back, const QColor& fore)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    setPalette(p);
}

void TextBox::typeKey(int keyAscii)
{
    int code = keyAscii;
    if (keyPress)
        keyPress(code);
    if (code == 0)
        return;
    if (code == EnterCode) {
        Q_EMIT returnPressed();
        return;
    }
    if (code == BackspaceCode) {
        backspace();
        return;
    }
    if (isControlCode(code) || code > 0xFFFF)
        return;
    insert(QString(QChar(code)));
}

// Each printable character of the text in turn, as its own key press. The
// filter takes 16-bit codes: a character beyond them comes as the
// replacement character, which stands for no key a filter takes.
void TextBox::typeText(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (QChar::isPrint(c))
            typeKey(c > 0xFFFF ? QChar::ReplacementCharacter : static_cast<int>(c));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    if (modifiers & Qt::ControlModifier) {
        if (const int code = controlCode(key)) {
            event->accept();
            typeKey(code);
            return;
        }
    } else if (modifiers & Qt::AltModifier) {
        // Alt with a key is a shortcut of the screen, never typing.
        event->ignore();
        return;
    } else if (const int code = plainControlCode(key)) {
        event->accept();
        typeKey(code);
        return;
    } else if (!event->text().isEmpty() && event->text().front().isPrint()) {
        event->accept();
        typeText(event->text());
        return;
    }
    if (pasteRefused && event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteRefused();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Input methods are off; should one commit text all the same, it is typed
// character by character.
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    typeText(event->commitString());
    event->accept();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!pasteRefused) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = pasteActionOf(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] {
            if (pasteRefused)
                pasteRefused();
        });
    }
    menu->popup(event->globalPos());
    event->accept();
}

// The middle button pastes the selection where the system keeps one.
void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (pasteRefused && event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        if (!QGuiApplication::clipboard()->text(QClipboard::Selection).isEmpty())
            pasteRefused();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event)
{
    if (!pasteRefused) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The box ends the drop as if the text had been dragged away again.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    pasteRefused();
}

} // namespace qs
