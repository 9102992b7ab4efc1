#include "shared/numberfield.h"

#include "shared/numbertext.h"

#include <QLineEdit>
#include <QValidator>

void normalizeNumberField(QLineEdit *field)
{
    if (!field->text().isEmpty())
        field->setText(plainNumberText(leadingNumber(field->text())));
    if (field->text() == QLatin1String("0"))
        field->setText(QString());
}

namespace {

// A validator sees only what the user types or pastes; setText() bypasses it.
class TypedLengthValidator : public QValidator
{
public:
    TypedLengthValidator(int maxLength, QObject *parent) : QValidator(parent), m_max(maxLength) {}
    State validate(QString &input, int &) const override
    {
        return input.size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
};

} // namespace

void limitTypedLength(QLineEdit *field, int maxLength)
{
    field->setValidator(new TypedLengthValidator(maxLength, field));
}
