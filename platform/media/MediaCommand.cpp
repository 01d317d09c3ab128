/*
 * Turns a command string into a MediaCommand in two passes. The text is first cut into words and
 * quoted names; then a Reader walks these in order while a parser for the verb fills in the
 * fields. Errors are not returned step by step: the Reader keeps the first one, and its value
 * readers give empty or zero results from then on, so a parser can read several items in a row and
 * check once. The command may be partly filled when an error is set, so callers must look at the
 * error first.
 */
#include "platform/media/MediaCommand.h"
#include <QStringList>

namespace qs {
namespace {

struct Token {
    QString text;
    // Keeps a quoted name from being matched as a keyword; word() takes quoted and plain tokens
    // alike.
    bool quoted = false;
};

MediaError tokenize(const QString& text, QList<Token>& tokens)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        // A quote counts only at the start of a token; inside a word it is an ordinary character.
        // The closing quote ends the token even without a blank after it, so "a b"c gives the two
        // tokens a b and c.
        if (text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            if (close < 0)
                return MediaError::UnterminatedQuote;
            // An empty pair of quotes still yields a token, with empty text.
            tokens.push_back({text.mid(i + 1, close - i - 1), true});
            i = close + 1;
            continue;
        }
        const qsizetype begin = i;
        while (i < n && !text[i].isSpace())
            ++i;
        tokens.push_back({text.mid(begin, i - begin), false});
    }
    return MediaError::None;
}

// Walks the tokens after the verb, with the error of the first fault.
class Reader {
public:
    explicit Reader(QList<Token> tokens) : tokens_(std::move(tokens)) {}

    bool atEnd() const { return pos_ >= tokens_.size(); }
    MediaError error() const { return error_; }
    bool failed() const { return error_ != MediaError::None; }
    // The first error wins, so follow-up faults cannot hide the cause.
    void fail(MediaError error)
    {
        if (!failed())
            error_ = error;
    }

    // Takes the next token when it is the keyword.
    bool take(QLatin1StringView keyword)
    {
        if (atEnd() || tokens_[pos_].quoted || tokens_[pos_].text.compare(keyword, Qt::CaseInsensitive) != 0)
            return false;
        ++pos_;
        return true;
    }
    // Tells a command that stops short from one with a wrong word: "seek a" lacks a parameter,
    // "seek a at 5" has an unknown keyword.
    void expect(QLatin1StringView keyword)
    {
        if (failed())
            return;
        if (!take(keyword))
            fail(atEnd() ? MediaError::MissingParameter : MediaError::UnknownKeyword);
    }
    QString word()
    {
        if (failed())
            return {};
        if (atEnd()) {
            fail(MediaError::MissingParameter);
            return {};
        }
        return tokens_[pos_++].text;
    }
    // Base 10 with an optional sign. A value that does not fit in 64 bits is a BadNumber like any
    // other text that does not convert.
    std::int64_t number()
    {
        const QString text = word();
        if (failed())
            return 0;
        bool ok = false;
        const std::int64_t value = text.toLongLong(&ok);
        if (!ok)
            fail(MediaError::BadNumber);
        return value;
    }
    // Accepts 0 to 4294967295. After a failure the returned value means nothing and only the error
    // counts.
    std::uint32_t unsignedNumber()
    {
        const std::int64_t value = number();
        if (!failed() && (value < 0 || value > std::int64_t(UINT32_MAX)))
            fail(MediaError::BadNumber);
        return static_cast<std::uint32_t>(value);
    }
    // After the last item: anything left over is a word the device does not know.
    void finish()
    {
        if (!failed() && !atEnd())
            fail(MediaError::UnknownKeyword);
    }

private:
    QList<Token> tokens_;
    qsizetype pos_ = 0;
    MediaError error_ = MediaError::None;
};

// The first word is the path whatever it says: "open alias x" takes alias as the path and then
// fails on x. The options may follow in any order, and a repeated one overwrites the earlier
// value.
void parseOpen(Reader& r, MediaCommand& c)
{
    c.path = r.word();
    while (!r.failed() && !r.atEnd()) {
        if (r.take(QLatin1StringView("type")))
            c.deviceType = r.word();
        else if (r.take(QLatin1StringView("alias")))
            c.alias = r.word().toLower();
        else if (r.take(QLatin1StringView("parent")))
            c.parent = r.unsignedNumber();
        else if (r.take(QLatin1StringView("style")))
            c.style = r.unsignedNumber();
        else if (r.take(QLatin1StringView("wait")))
            c.wait = true;
        else
            r.fail(MediaError::UnknownKeyword);
    }
    // Also refuses an alias given as empty quotes.
    if (!r.failed() && c.alias.isEmpty())
        r.fail(MediaError::MissingParameter);
}

// Needs at least one item after the alias. Only the form of the speed is checked here, not its
// range.
void parseSet(Reader& r, MediaCommand& c)
{
    if (r.atEnd())
        r.fail(MediaError::MissingParameter);
    while (!r.failed() && !r.atEnd()) {
        if (r.take(QLatin1StringView("time"))) {
            r.expect(QLatin1StringView("format"));
            if (r.take(QLatin1StringView("frames")))
                c.setsFrameFormat = true;
            else
                r.fail(r.atEnd() ? MediaError::MissingParameter : MediaError::UnsupportedTimeFormat);
        } else if (r.take(QLatin1StringView("speed"))) {
            c.speed = r.number();
        } else if (r.take(QLatin1StringView("wait"))) {
            c.wait = true;
        } else {
            r.fail(MediaError::UnknownKeyword);
        }
    }
}

// Both ends are optional; a bare play leaves from and to unset for the caller to settle.
void parsePlay(Reader& r, MediaCommand& c)
{
    while (!r.failed() && !r.atEnd()) {
        if (r.take(QLatin1StringView("from")))
            c.from = r.number();
        else if (r.take(QLatin1StringView("to")))
            c.to = r.number();
        else if (r.take(QLatin1StringView("wait")))
            c.wait = true;
        else
            r.fail(MediaError::UnknownKeyword);
    }
}

} // namespace

ParsedCommand parseMediaCommand(const QByteArray& text)
{
    ParsedCommand result;
    MediaCommand& c = result.command;
    QList<Token> tokens;
    if (const MediaError error = tokenize(QString::fromLocal8Bit(text), tokens); error != MediaError::None) {
        result.error = error;
        return result;
    }
    if (tokens.isEmpty() || tokens.front().quoted) {
        result.error = MediaError::UnrecognizedCommand;
        return result;
    }
    // The verb is taken off before the list moves into the Reader, which therefore starts at the
    // first word after it.
    const QString verb = tokens.takeFirst().text.toLower();
    Reader r(std::move(tokens));

    if (verb == u"open") {
        c.verb = MediaVerb::Open;
        parseOpen(r, c);
    } else {
        if (verb == u"close")
            c.verb = MediaVerb::Close;
        else if (verb == u"put")
            c.verb = MediaVerb::PutWindow;
        else if (verb == u"set")
            c.verb = MediaVerb::Set;
        else if (verb == u"seek")
            c.verb = MediaVerb::Seek;
        else if (verb == u"play")
            c.verb = MediaVerb::Play;
        else {
            result.error = MediaError::UnrecognizedCommand;
            return result;
        }
        c.alias = r.word().toLower();
        switch (c.verb) {
        case MediaVerb::Close:
            // Here, as for put and seek, a trailing wait is accepted but leaves c.wait false;
            // open, set and play record it.
            r.take(QLatin1StringView("wait"));
            break;
        case MediaVerb::PutWindow: {
            r.expect(QLatin1StringView("window"));
            r.expect(QLatin1StringView("at"));
            const auto x = r.number();
            const auto y = r.number();
            const auto w = r.number();
            const auto h = r.number();
            // Far beyond any screen, but safely inside int.
            constexpr std::int64_t limit = 1 << 20;
            // Compared while still 64-bit, so that a huge number cannot wrap into range when
            // narrowed. 1048576 passes and 1048577 does not; a width or height of 0 is allowed.
            if (!r.failed() && (w < 0 || h < 0 || x < -limit || x > limit || y < -limit || y > limit || w > limit
                                || h > limit))
                r.fail(MediaError::BadNumber);
            // Only numbers that passed: QRect works out its edges in int.
            if (!r.failed())
                c.window = QRect(int(x), int(y), int(w), int(h));
            r.take(QLatin1StringView("wait"));
            break;
        }
        case MediaVerb::Set:
            parseSet(r, c);
            break;
        case MediaVerb::Seek:
            r.expect(QLatin1StringView("to"));
            c.to = r.number();
            r.take(QLatin1StringView("wait"));
            break;
        case MediaVerb::Play:
            parsePlay(r, c);
            break;
        // Open was parsed in the branch above; the case is here so that the switch names every
        // verb.
        case MediaVerb::Open:
            break;
        }
    }
    r.finish();
    result.error = r.error();
    return result;
}

} // namespace qs
