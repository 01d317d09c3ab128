/*
 * Puts a help browser under a toolbar and ties the buttons to what the browser can do. The
 * constructor builds it all once, with the buttons disabled; display() may then be called
 * repeatedly, handing the browser a file and a topic before it refreshes Contents and the caption
 * and shows the window. Only the first call chooses a position, so a window the user has moved
 * stays put.
 */
#include "platform/help/HelpWindow.h"
#include "platform/help/HelpBrowser.h"
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace qs {

HelpWindow::HelpWindow(QWidget* owner, const HelpReader& reader)
    : QMainWindow(owner, Qt::Tool), browser_(new HelpBrowser(reader, this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowModality(Qt::NonModal);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    back_ = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    forward_ = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    contents_ = bar->addAction(QStringLiteral("Contents"), browser_, &HelpBrowser::showContents);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    contents_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    resize(560, 640);
}

void HelpWindow::display(const QString& file, const QString& topic)
{
    browser_->useFile(file);
    browser_->showTopic(topic);
    // Asked after useFile, like the caption, so that both speak of the file just handed over.
    contents_->setEnabled(browser_->hasContents());
    updateCaption();
    if (!placed_) {
        placeBesideOwner();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

// To the right of the owner's frame when the screen has room there, else as
// far right as the screen allows. Where the window system places windows
// itself (Wayland), it may ignore this.
void HelpWindow::placeBesideOwner()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    const QRect frame = owner->frameGeometry();
    QPoint at(frame.right() + 1, frame.top());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        // QRect's right() is the last column inside, hence the + 1. On a screen 1920 wide starting
        // at 0, a window 560 wide goes no further right than 1360, so a wish for 1500 becomes
        // 1360. The outer max keeps the left edge visible when the window is wider than the
        // screen.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height())));
    }
    move(at);
}

void HelpWindow::updateCaption()
{
    const ChmArchive* file = browser_->archive();
    const QString title = file ? file->title() : QString();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
}

} // namespace qs
