#pragma once
// The plug-in as the host sees it: loaded with dlopen, exports found by name.

#include <QString>
#include <stdexcept>

namespace host {

class Library {
public:
    explicit Library(const QString& path);
    ~Library();   // calls LibExit (when DBSync ran) and unloads
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void* symbol(const char* name) const;   // throws when absent
    template <class F>
    F* fn(const char* name) const { return reinterpret_cast<F*>(symbol(name)); }

    void dbSync(const QString& hostConnectionName);
    void libExit();
    QString path() const { return path_; }

private:
    void* handle_ = nullptr;
    QString path_;
    bool synced_ = false;
    bool exited_ = false;
};

}  // namespace host
