#include "shared/settings/settingsfile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

// The text format is the INI dialect QSettings writes on Unix, so that a file an earlier build
// wrote reads the same: [Section] lines, key=value lines, ';' comments, %XX escapes in keys,
// C-style escapes and quotes in values, unquoted commas separating a list. What differs is the
// meaning of a value: always the text it spells (a list is joined again with ", "; a leading "@@"
// stands for "@"), never a type named by "@Variant(...)" and the like.
//
// A line that cannot be read (no '=', a section header without its ']', an empty key) is left
// out, and so are the keys under a header that cannot be read: they were never part of what the
// program saw, and the next save writes exactly what was read, so that no key that read as
// absent turns up after a save.

namespace SettingsFile {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Keys as QSettings looks them up: no empty parts between slashes, none at either end.
QString normalised(const QString& key)
{
    QString result;
    result.reserve(key.size());
    bool slash = true;
    for (QChar c : key) {
        if (c == u'/') {
            if (!slash)
                result += c;
            slash = true;
        } else {
            result += c;
            slash = false;
        }
    }
    if (result.endsWith(u'/'))
        result.chop(1);
    return result;
}

QString unescapedKey(QByteArrayView text)
{
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c == '%') {
            const bool wide = i + 1 < text.size() && text[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= text.size()) {
                int value = 0;
                bool ok = true;
                for (qsizetype k = first; k < first + digits; ++k) {
                    const int h = hexValue(text[k]);
                    ok = ok && h >= 0;
                    value = value * 16 + std::max(h, 0);
                }
                if (ok) {
                    result += QChar(char16_t(value));
                    i = first + digits;
                    continue;
                }
            }
        }
        result += QChar(char16_t(uchar(c)));
        ++i;
    }
    return result;
}

void chopTrailingBlanks(QString& text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == u' ' || text[n - 1] == u'\t'))
        --n;
    text.truncate(n);
}

QString unescapedValue(QByteArrayView text)
{
    QStringList parts;
    QString current;
    bool list = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        chopLimit = current.size();
    };
    skipBlanks();
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            if (++i >= text.size())
                break;
            const char e = text[i++];
            static constexpr char named[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' },
                { 'n', '\n' }, { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' }, { '"', '"' },
                { '?', '?' }, { '\'', '\'' }, { '\\', '\\' } };
            bool done = false;
            for (const auto& pair : named) {
                if (e == pair[0]) {
                    current += QChar(char16_t(uchar(pair[1])));
                    done = true;
                    break;
                }
            }
            if (!done && e == 'x' && i < text.size() && hexValue(text[i]) >= 0) {
                uint value = 0;
                while (i < text.size() && hexValue(text[i]) >= 0)
                    value = ((value << 4) | uint(hexValue(text[i++]))) & 0xffff;
                current += QChar(char16_t(value));
            } else if (!done && e >= '0' && e <= '7') {
                uint value = uint(e - '0');
                while (i < text.size() && text[i] >= '0' && text[i] <= '7')
                    value = ((value << 3) | uint(text[i++] - '0')) & 0xffff;
                current += QChar(char16_t(value));
            } else if (!done && (e == '\n' || e == '\r')) {
                // A line continued on the next one.
                if (i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != e)
                    ++i;
            }
            // Any other escaped character stands for nothing.
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingBlanks(current, chopLimit);
            parts += current;
            current.clear();
            list = true;
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < text.size() && text[j] != '\\' && text[j] != '"'
                && (text[j] != ',' || inQuotes))
                ++j;
            // Stateless: a byte order mark inside a value is part of the text, not to be dropped.
            QStringDecoder utf8(QStringConverter::Utf8,
                QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
            current += utf8.decode(text.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingBlanks(current, chopLimit);

    auto plain = [](QString part) {
        if (part.startsWith(QLatin1String("@@")))
            part.remove(0, 1);
        return part;
    };
    if (!list)
        return plain(current);
    parts += current;
    for (QString& part : parts)
        part = plain(part);
    return parts.join(QStringLiteral(", "));
}

// One line of the file, as QSettings' own reader delimits it: up to the end of the line, or to a
// ';' outside quotes (the rest is a comment); a backslash takes the next character with it.
struct Line {
    QByteArrayView text;
    qsizetype equals = -1; // the first '=' outside quotes
    bool openQuote = false;
};

bool nextLine(QByteArrayView data, qsizetype& pos, Line& line)
{
    while (pos < data.size()) {
        while (pos < data.size() && (isSpace(data[pos]) || data[pos] == '\n' || data[pos] == '\r'))
            ++pos;
        const qsizetype start = pos;
        bool inQuotes = false;
        qsizetype equals = -1;
        qsizetype end = -1;
        while (pos < data.size()) {
            const char c = data[pos];
            if (c == '\n' || c == '\r') {
                end = pos;
                break;
            }
            if (c == ';' && !inQuotes) {
                end = pos;
                while (pos < data.size() && data[pos] != '\n' && data[pos] != '\r')
                    ++pos;
                break;
            }
            ++pos;
            if (c == '=' && !inQuotes && equals < 0) {
                equals = pos - 1 - start;
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == '\\' && pos < data.size()) {
                const char next = data[pos++];
                if ((next == '\n' || next == '\r') && pos < data.size()
                    && (data[pos] == '\n' || data[pos] == '\r') && data[pos] != next)
                    ++pos;
            }
        }
        if (end < 0)
            end = pos;
        if (end > start) {
            line = Line { data.sliced(start, end - start), equals, inQuotes };
            return true;
        }
    }
    return false;
}

QByteArray escapedKey(const QString& key)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    QByteArray result;
    for (QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            result += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'_' || c == u'-' || c == u'.') {
            result += char(c);
        } else if (c <= 0xff) {
            result += '%';
            result += hex[c >> 4];
            result += hex[c & 15];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hex[(c >> shift) & 15];
        }
    }
    return result;
}

QByteArray escapedValue(const QString& value)
{
    const QString text = value.startsWith(u'@') ? QLatin1Char('@') + value : value;
    QByteArray result;
    bool needsQuotes = false;
    bool escapeDigit = false;
    auto hexEscape = [&](char16_t c) {
        result += "\\x";
        result += QByteArray::number(uint(c), 16);
        escapeDigit = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        // After a numeric escape a digit would be read as part of it.
        if (escapeDigit && c < 0x80 && hexValue(char(c)) >= 0) {
            hexEscape(c);
            continue;
        }
        escapeDigit = false;
        switch (c) {
        case u'\0':
            result += "\\0";
            escapeDigit = true;
            break;
        case u'\a':
            result += "\\a";
            break;
        case u'\b':
            result += "\\b";
            break;
        case u'\f':
            result += "\\f";
            break;
        case u'\n':
            result += "\\n";
            break;
        case u'\r':
            result += "\\r";
            break;
        case u'\t':
            result += "\\t";
            break;
        case u'\v':
            result += "\\v";
            break;
        case u'"':
        case u'\\':
            result += '\\';
            result += char(c);
            break;
        default:
            if (c < 0x20 || c == 0x7f || QChar::isSurrogate(c))
                hexEscape(c); // a lone half of a pair has no UTF-8 form
            else if (c < 0x80)
                result += char(c);
            else
                result += QString(QChar(c)).toUtf8();
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

// The files found larger than maxSize when last read, by name. QSettings may read and write
// from any thread, so the set is locked.
QMutex oversizedLock;
QSet<QString> oversized;

QString nameOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file ? file->fileName() : QString();
}

bool readDevice(QIODevice& device, QSettings::SettingsMap& map)
{
    const QString name = nameOf(device);
    QByteArray data = device.read(maxSize + 1);
    const bool tooLarge = data.size() > maxSize;
    bool known = false;
    {
        const QMutexLocker locker(&oversizedLock);
        known = oversized.contains(name);
        if (tooLarge)
            oversized.insert(name);
        else
            oversized.remove(name);
    }
    if (tooLarge) {
        // Up to the last whole line within the limit: a key cut in two would read as another.
        data.truncate(maxSize);
        const qsizetype lineEnd = std::max(data.lastIndexOf('\n'), data.lastIndexOf('\r'));
        data.truncate(std::max<qsizetype>(lineEnd, 0));
        if (!known)
            qCWarning(lcSettings).noquote()
                << "the settings file" << (name.isEmpty() ? QStringLiteral("(unnamed)") : name)
                << "is larger than" << maxSize / (1024 * 1024)
                << "MB: only its first MB is read, and Vantor saves nothing into it until it is "
                   "smaller";
    }
    Parsed parsed = parse(data);
    // QSettings reads the file again only when it changed on disk, so this is said once for
    // each outside edit; the next save writes a well-formed file.
    if (parsed.malformed) {
        qCWarning(lcSettings).noquote()
            << "the settings file" << (name.isEmpty() ? QStringLiteral("(unnamed)") : name)
            << "has lines that cannot be read; they are ignored, and the next save leaves them out";
    }
    map = std::move(parsed.values);
    // The lines that could be read stand: refusing the file would only make QSettings report a
    // format error for every later save, and hide a real write failure behind it.
    return true;
}

bool writeDevice(QIODevice& device, const QSettings::SettingsMap& map)
{
    {
        // A save would cut off all that was not read.
        const QMutexLocker locker(&oversizedLock);
        if (oversized.contains(nameOf(device)))
            return false;
    }
    const QByteArray data = serialise(map);
    return device.write(data) == data.size();
}

} // namespace

Parsed parse(QByteArrayView data)
{
    Parsed parsed;
    if (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    QString prefix;
    bool sectionReadable = true;
    qsizetype pos = 0;
    Line line;
    while (nextLine(data, pos, line)) {
        if (line.openQuote)
            parsed.malformed = true;
        if (line.text[0] == '[') {
            const qsizetype close = line.text.indexOf(']');
            if (close < 0) {
                parsed.malformed = true;
                sectionReadable = false;
                continue;
            }
            const QByteArrayView name = line.text.sliced(1, close - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                prefix.clear();
                sectionReadable = true;
                continue;
            }
            const QString section = name.compare("%general", Qt::CaseInsensitive) == 0
                ? QString::fromLatin1(name.sliced(1))
                : normalised(unescapedKey(name));
            sectionReadable = !section.isEmpty();
            parsed.malformed = parsed.malformed || !sectionReadable;
            prefix = section + u'/';
            continue;
        }
        if (line.equals < 0) {
            parsed.malformed = true;
            continue;
        }
        if (!sectionReadable)
            continue;
        QByteArrayView keyText = line.text.first(line.equals);
        while (!keyText.isEmpty() && isSpace(keyText.back()))
            keyText.chop(1);
        const QString key = normalised(unescapedKey(keyText));
        if (key.isEmpty()) {
            parsed.malformed = true;
            continue;
        }
        parsed.values.insert(prefix + key, unescapedValue(line.text.sliced(line.equals + 1)));
    }
    return parsed;
}

QByteArray serialise(const QSettings::SettingsMap& values)
{
    // QMap keeps the keys sorted, so each section's keys come together; top-level keys are the
    // [General] section, which QSettings writes first.
    QByteArray top;
    QByteArray sections;
    QString currentSection;
    bool inSection = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString& key = it.key();
        const qsizetype slash = key.indexOf(u'/');
        const QByteArray line = escapedKey(slash < 0 ? key : key.mid(slash + 1)) + '='
            + escapedValue(it.value().toString()) + '\n';
        if (slash < 0) {
            top += line;
            continue;
        }
        const QString section = key.left(slash);
        if (!inSection || section != currentSection) {
            if (!sections.isEmpty())
                sections += '\n';
            // A section of that name would read as the top level.
            const QByteArray name
                = section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0
                ? '%' + section.toLatin1()
                : escapedKey(section);
            sections += '[' + name + "]\n";
            currentSection = section;
            inSection = true;
        }
        sections += line;
    }
    if (top.isEmpty())
        return sections;
    return "[General]\n" + top + (sections.isEmpty() ? QByteArray() : '\n' + sections);
}

QSettings::Format format()
{
    static const QSettings::Format registered = QSettings::registerFormat(
        QStringLiteral("conf"), readDevice, writeDevice, Qt::CaseSensitive);
    return registered;
}

} // namespace SettingsFile
