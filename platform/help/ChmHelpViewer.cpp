/*
 * Turns help requests into calls on a single help window. htmlHelp finds the owner widget and
 * decodes the texts; display then makes the window or moves it to that owner before showing the
 * topic.
 */
#include "platform/help/ChmHelpViewer.h"
#include "platform/SystemServices.h"
#include "platform/help/HelpWindow.h"

namespace qs {

ChmHelpViewer::ChmHelpViewer(const WindowHandles& windows, HelpReader reader)
    : windows_(windows), reader_(std::move(reader))
{
}

void ChmHelpViewer::htmlHelp(WindowHandle owner, const QByteArray& file, HelpCommand command,
                             const QByteArray& data)
{
    switch (command) {
    case HelpCommand::DisplayTopic:
        if (QWidget* ownerWidget = windows_.widgetOf(owner))
            display(ownerWidget, QString::fromLocal8Bit(file), QString::fromLocal8Bit(data));
        break;
    case HelpCommand::CloseAll:
        if (window_)
            window_->close();
        break;
    }
}

void ChmHelpViewer::display(QWidget* owner, const QString& file, const QString& topic)
{
    // window_ is null again once the window is destroyed. When the owner changes, the flags are
    // passed along because setParent without them would make the window a plain child widget.
    if (!window_)
        window_ = new HelpWindow(owner, reader_);
    else if (window_->parentWidget() != owner)
        window_->setParent(owner, window_->windowFlags());
    window_->display(file, topic);
}

std::unique_ptr<HelpViewer> makeRealHelpViewer(WindowHandles& windows, const HelpReader& reader)
{
    return std::make_unique<ChmHelpViewer>(windows, reader);
}

} // namespace qs
