#include "sdk/ZRNetCGI.h"

#include "emulator/Emulator.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRLicencePlate.h"

namespace {

int libraryOp(ZRHandle cgi, int kind, int library, const char *name)
{
    CZRLPLibraryOp op;
    op.kind = kind;
    op.library = library;
    if (name)
        op.name = QByteArray(name, int(qstrnlen(name, CZRLPLibraries::NameField)));
    return ZRCGIConfigSet(cgi, ZR_CGI_LP_DATABASE_OP, -1, &op);
}

int sendPlates(ZRHandle cgi, int code, int library, const char *plates, int count)
{
    if (count < 0 || (count > 0 && !plates))
        return ZR_ERR_BAD_ARGUMENT;
    CZRLPPlates list;
    list.library = library;
    list.fields = QByteArray(plates, count * CZRLPPlates::FieldBytes);
    return ZRCGIConfigSet(cgi, code, -1, &list);
}

} // namespace

int ZRCGIConfigGetLicencePlateDatabase(ZRHandle cgi, CZRLPLibraries *list)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_LP_GET_DATABASES, -1, list);
}

int ZRCGIConfigLicencePlateDatabaseAdd(ZRHandle cgi, const char *name)
{
    return libraryOp(cgi, CZRLPLibraryOp::Add, 0, name);
}

int ZRCGIConfigLicencePlateDatabaseModify(ZRHandle cgi, int library, const char *name)
{
    return libraryOp(cgi, CZRLPLibraryOp::Modify, library, name);
}

int ZRCGIConfigLicencePlateDatabaseDelete(ZRHandle cgi, int library)
{
    return libraryOp(cgi, CZRLPLibraryOp::Delete, library, nullptr);
}

int ZRCGIConfigLicencePlateDatabaseLPSearch(ZRHandle cgi, int library, const char *text, CZRLPPlates *list)
{
    if (!list)
        return ZR_ERR_BAD_ARGUMENT;
    CZRLPPlates query;
    query.library = library;
    if (text)
        query.filter = QByteArray(text, int(qstrnlen(text, CZRLPPlates::FieldBytes)));
    const int rc = Emu::Emulator::instance().ioControl(cgi, Emu::Emulator::HandleKind::Cgi, ZR_CGI_LP_SEARCH, -1,
                                                       &query, &query, 30000);
    if (rc == ZR_OK)
        *list = query;
    return rc;
}

int ZRCGIConfigLicencePlateDatabaseLPAdd(ZRHandle cgi, int library, const char *plates, int count)
{
    return sendPlates(cgi, ZR_CGI_LP_ADD, library, plates, count);
}

int ZRCGIConfigLicencePlateDatabaseLPDelete(ZRHandle cgi, int library, const char *plates, int count)
{
    return sendPlates(cgi, ZR_CGI_LP_DELETE, library, plates, count);
}
