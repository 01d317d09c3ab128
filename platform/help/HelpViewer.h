#pragma once
#include "platform/WindowHandles.h"
#include <QByteArray>

namespace qs {

// The commands of the help viewer that the program uses, with their numbers.
enum class HelpCommand : unsigned {
    DisplayTopic = 0,  // file: the help file; data: the topic inside it
    CloseAll = 0x12,   // file and data empty: closes every help window
};

// Shows topics of a compiled help file in a window beside the program, owned
// by the given window. Returns at once; failures are not reported.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void htmlHelp(WindowHandle owner, const QByteArray& file, HelpCommand command,
                          const QByteArray& data) = 0;
};

} // namespace qs
