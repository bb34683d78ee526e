#pragma once

// Codes of the face-library calls in the emulator's command table, in a range of their own.
enum ZRFaceCode : int {
    ZR_FACE_BASE = 0x7D000000,
    ZR_FACE_DATABASE_SEARCH = ZR_FACE_BASE + 1,   // read: CZRFaceDatabases
    ZR_FACE_VERSION_CHECK = ZR_FACE_BASE + 2,     // read: CZRFaceModeling (versionFlag)
    ZR_FACE_MODELING_EX = ZR_FACE_BASE + 3,       // write: CZRFacePictureSet (ids: libraries)
    ZR_FACE_DATABASE_ADD = ZR_FACE_BASE + 4,      // write: CZRFaceDatabase
    ZR_FACE_DATABASE_MODIFY = ZR_FACE_BASE + 5,   // write: CZRFaceDatabase
    ZR_FACE_DATABASE_DELETE = ZR_FACE_BASE + 6,   // write: CZRFaceDatabase (id)
    ZR_FACE_PICTURE_SEARCH = ZR_FACE_BASE + 7,    // query: CZRFaceQuery
    ZR_FACE_GET_PICTURE = ZR_FACE_BASE + 8,       // query: CZRFacePerson (id in, bytes out)
    ZR_FACE_PICTURE_ADD = ZR_FACE_BASE + 9,       // write: CZRFacePerson
    ZR_FACE_PICTURE_MODIFY = ZR_FACE_BASE + 10,   // write: CZRFacePerson
    ZR_FACE_PICTURE_DELETE = ZR_FACE_BASE + 11,   // write: CZRFacePictureSet
    ZR_FACE_MODELING = ZR_FACE_BASE + 12,         // write: CZRFacePictureSet (no ids: the library)
    ZR_FACE_MODELING_STATUS = ZR_FACE_BASE + 13,  // read: CZRFaceModeling
    ZR_FACE_MODELING_STOP = ZR_FACE_BASE + 14,    // no object
};
