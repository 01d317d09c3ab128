#pragma once
#include "platform/help/HelpReader.h"
#include "platform/help/HelpViewer.h"
#include <QPointer>

namespace qs {

class HelpWindow;

// The help viewer over compiled help files: one help window, made at the
// first display request, owned by the owner window and reused by every
// later request.
class ChmHelpViewer final : public HelpViewer {
public:
    ChmHelpViewer(const WindowHandles& windows, HelpReader reader);

    // DisplayTopic with an owner the program never handed out shows nothing.
    void htmlHelp(WindowHandle owner, const QByteArray& file, HelpCommand command,
                  const QByteArray& data) override;

    // The help window, or null before the first display or after its owner
    // went away.
    HelpWindow* window() const { return window_.data(); }

private:
    void display(QWidget* owner, const QString& file, const QString& topic);

    WindowHandles windows_;
    HelpReader reader_;
    QPointer<HelpWindow> window_;
};

} // namespace qs
