/*
 * Tidies a number field's text through FieldRules and caps the length of what is typed.
 */
#include "shared/numberfield.h"

#include "shared/fieldrules.h"

#include <QLineEdit>
#include <QValidator>

void normalizeNumberField(QLineEdit *field)
{
    const QString settled = FieldRules::settled(field->text());
    if (settled != field->text())
        field->setText(settled);
}

namespace {

// A validator sees only what the user types or pastes; setText() bypasses it.
class TypedLengthValidator : public QValidator
{
public:
    TypedLengthValidator(int maxLength, QObject *parent) : QValidator(parent), m_max(maxLength) {}
    State validate(QString &input, int &) const override
    {
        // Invalid makes the field refuse the whole edit, so an overlong paste is dropped, not cut.
        return input.size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
};

} // namespace

void limitTypedLength(QLineEdit *field, int maxLength)
{
    // setValidator() takes no ownership; the field, as parent, deletes the validator.
    field->setValidator(new TypedLengthValidator(maxLength, field));
}
