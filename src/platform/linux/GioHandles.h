#pragma once

// Owning handles for GLib/GIO objects, so that every early return frees
// what it took. Include only from files that may see <gio/gio.h>.

#include <gio/gio.h>

#include <memory>

namespace kestrune::gio {

// Hands a handle that is set to the GLib function that releases it.
template<auto Release>
struct ReleaseWith
{
    template<typename T>
    void operator()(T *handle) const
    {
        if (handle)
            Release(handle);
    }
};

// A GList whose elements are GObjects, each holding one reference.
inline void freeObjectList(GList *list)
{
    g_list_free_full(list, g_object_unref);
}

inline void destroySource(GSource *source)
{
    g_source_destroy(source);
    g_source_unref(source);
}

template<typename T>
using ObjectPtr = std::unique_ptr<T, ReleaseWith<g_object_unref>>;
using ErrorPtr = std::unique_ptr<GError, ReleaseWith<g_error_free>>;
using StringPtr = std::unique_ptr<gchar, ReleaseWith<g_free>>;
using ObjectListPtr = std::unique_ptr<GList, ReleaseWith<freeObjectList>>;
using MainContextPtr = std::unique_ptr<GMainContext, ReleaseWith<g_main_context_unref>>;
using SourcePtr = std::unique_ptr<GSource, ReleaseWith<destroySource>>;
using KeyFilePtr = std::unique_ptr<GKeyFile, ReleaseWith<g_key_file_free>>;
using StrvPtr = std::unique_ptr<gchar *, ReleaseWith<g_strfreev>>;

} // namespace kestrune::gio
