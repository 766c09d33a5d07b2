#include "remittance/ui/dispatch.h"

#include "bridge/exports/catalogue.h"

#include <dlfcn.h>
#include <cstring>

namespace remittance {

namespace {

ExportResolver& resolver()
{
    static ExportResolver r;
    return r;
}

// The library this code is part of, as the dynamic loader knows it.
void* ownSymbol(const QByteArray& name)
{
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&findWriter), &self) == 0 || !self.dli_fname) return nullptr;
    void* handle = dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return nullptr;
    void* sym = dlsym(handle, name.constData());
    // The symbol must be the library's own, not one of a library it uses.
    Dl_info where{};
    if (sym && (dladdr(sym, &where) == 0 || !where.dli_fname || std::strcmp(where.dli_fname, self.dli_fname) != 0))
        sym = nullptr;
    dlclose(handle);
    return sym;
}

}  // namespace

const QStringList& writerExports()
{
#define TES_WRITER_NAME(exp, routine) QStringLiteral(#exp),
    static const QStringList names{TES_WRITER_EXPORTS(TES_WRITER_NAME)};
#undef TES_WRITER_NAME
    return names;
}

WriterEntry findWriter(const QString& exportName)
{
    if (exportName.isEmpty() || !writerExports().contains(exportName)) return nullptr;
    const QByteArray name = exportName.toLatin1();
    void* sym = resolver() ? resolver()(name) : ownSymbol(name);
    return reinterpret_cast<WriterEntry>(sym);
}

ExportResolver setExportResolver(ExportResolver r)
{
    ExportResolver prev = std::move(resolver());
    resolver() = std::move(r);
    return prev;
}

}  // namespace remittance
