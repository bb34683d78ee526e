<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>RemoteConfigContainer</name>
    <message>
        <source>K6025_SystemInfo</source>
        <translation>System Information</translation>
    </message>
</context>
</TS>
