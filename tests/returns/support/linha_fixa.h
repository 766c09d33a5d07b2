#pragma once
// A fixed-width return line built field by field at 1-based positions, for
// the readers' tests, fixtures and benchmark. Header-only.

#include <QString>
#include <stdexcept>

template <int Tamanho>
class LinhaFixa {
public:
    LinhaFixa() : s_(Tamanho, u' ') {}
    // Text at a 1-based position, left-aligned in `largura` characters.
    LinhaFixa& x(int pos, int largura, const QString& v)
    {
        if (pos < 1 || pos + largura - 1 > Tamanho) throw std::logic_error("field past the end of the line");
        s_.replace(pos - 1, largura, v.leftJustified(largura, u' ', true));
        return *this;
    }
    // A number at a 1-based position, right-aligned with zeros.
    LinhaFixa& n(int pos, int largura, qlonglong v)
    {
        return x(pos, largura, QString::number(v).rightJustified(largura, u'0', true));
    }
    QString str() const { return s_; }
    operator QString() const { return s_; }

private:
    QString s_;
};

using Linha400 = LinhaFixa<400>;
using Linha500 = LinhaFixa<500>;
