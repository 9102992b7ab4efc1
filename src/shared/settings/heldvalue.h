#pragma once

#include <QString>
#include <optional>
#include <variant>

// A flag option as the running program holds it: the text read from the store until the
// options dialog applies, then the check box's number. The dialog's repair of unreadable
// stored values depends on telling the two apart.
class HeldValue {
public:
    HeldValue() = default;
    static HeldValue fromText(const QString& text);
    static HeldValue fromNumber(qint16 number);

    bool isText() const { return std::holds_alternative<QString>(m_value); }
    QString text() const;
    // The numeric value; nothing when held text does not read as a number.
    std::optional<double> number() const;

    bool operator==(const HeldValue&) const = default;

private:
    std::variant<QString, qint16> m_value { qint16(0) };
};
