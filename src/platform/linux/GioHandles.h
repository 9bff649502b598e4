#pragma once

// Owning handles for GLib/GIO objects, so that every early return frees
// what it took. Include only from files that may see <gio/gio.h>.

#include <gio/gio.h>

#include <memory>

namespace kestrune::gio {

struct ObjectUnref
{
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree
{
    void operator()(GError *error) const
    {
        if (error)
            g_error_free(error);
    }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

struct StringFree
{
    void operator()(gchar *text) const { g_free(text); }
};
using StringPtr = std::unique_ptr<gchar, StringFree>;

// A GList whose elements are GObjects, each holding one reference.
struct ObjectListFree
{
    void operator()(GList *list) const { g_list_free_full(list, g_object_unref); }
};
using ObjectListPtr = std::unique_ptr<GList, ObjectListFree>;

struct MainContextUnref
{
    void operator()(GMainContext *context) const
    {
        if (context)
            g_main_context_unref(context);
    }
};
using MainContextPtr = std::unique_ptr<GMainContext, MainContextUnref>;

struct SourceDestroy
{
    void operator()(GSource *source) const
    {
        if (source) {
            g_source_destroy(source);
            g_source_unref(source);
        }
    }
};
using SourcePtr = std::unique_ptr<GSource, SourceDestroy>;

struct KeyFileFree
{
    void operator()(GKeyFile *file) const
    {
        if (file)
            g_key_file_free(file);
    }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileFree>;

struct StrvFree
{
    void operator()(gchar **strv) const { g_strfreev(strv); }
};
using StrvPtr = std::unique_ptr<gchar *, StrvFree>;

} // namespace kestrune::gio
