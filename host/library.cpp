/*
 * Loads the plug-in, resolves its exports by name and tracks the DBSync/LibExit pair, so that
 * destruction calls LibExit only if it is still owed.
 */
#include "host/library.h"

#include <dlfcn.h>

#include "platform/db/database.h"

namespace host {

Library::Library(const QString& path) : path_(path)
{
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(std::string("Não foi possível carregar a biblioteca: ") + dlerror());
}

Library::~Library()
{
    // An exception leaving a destructor would terminate the process; swallowing it also lets
    // dlclose run.
    try {
        if (synced_ && !exited_) libExit();
    } catch (...) {
    }
    if (handle_) dlclose(handle_);
}

void* Library::symbol(const char* name) const
{
    // Clears any earlier error state before the lookup.
    dlerror();
    void* p = dlsym(handle_, name);
    if (!p) throw std::runtime_error(std::string("A biblioteca não exporta ") + name);
    return p;
}

void Library::dbSync(const QString& hostConnectionName)
{
    platform::db::Handle h{hostConnectionName};
    fn<void(void*, const platform::db::Handle*)>("DBSync")(nullptr, &h);
    synced_ = true;
}

void Library::libExit()
{
    fn<void()>("LibExit")();
    exited_ = true;
}

}  // namespace host
