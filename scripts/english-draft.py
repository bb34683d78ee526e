#!/usr/bin/env python3
"""Prints a first English draft for text keys: KEY<TAB>English, one a line.

Usage: english-draft.py KEY... | english-draft.py < keys.txt

The draft splits the key's words, spells out abbreviations and acronyms and picks sentence or
title form. It is a starting point for resources/translations/english.tsv, never the final word:
read each line and correct it before it goes into the table.
"""
import re
import sys

ACRONYMS = {
    "ip": "IP", "dns": "DNS", "ptz": "PTZ", "ntp": "NTP", "hdd": "HDD", "osd": "OSD", "ftp": "FTP",
    "ddns": "DDNS", "upnp": "UPnP", "nat": "NAT", "nvr": "NVR", "dvr": "DVR", "ipc": "IPC",
    "rtsp": "RTSP", "smtp": "SMTP", "ssl": "SSL", "tls": "TLS", "mac": "MAC", "pppoe": "PPPoE",
    "cvbs": "CVBS", "nas": "NAS", "raid": "RAID", "roi": "ROI", "snmp": "SNMP", "poe": "PoE",
    "https": "HTTPS", "http": "HTTP", "id": "ID", "ir": "IR", "wdr": "WDR", "dwdr": "DWDR",
    "blc": "BLC", "hlc": "HLC", "agc": "AGC", "dnr": "DNR", "awb": "AWB", "lpr": "LPR", "ai": "AI",
    "utc": "UTC", "gmt": "GMT", "mtu": "MTU", "onvif": "ONVIF", "dhcp": "DHCP", "md": "MD",
    "cbr": "CBR", "vbr": "VBR", "fps": "FPS", "dst": "DST", "pc": "PC", "sn": "S/N", "usb": "USB",
    "sd": "SD", "gb": "GB", "mb": "MB", "kbps": "Kbps", "ipv4": "IPv4", "ipv6": "IPv6",
    "esata": "eSATA", "lan": "LAN", "wan": "WAN", "ssid": "SSID", "wps": "WPS", "ok": "OK",
    "qos": "QoS", "cms": "CMS", "uvr": "UVR", "svac": "SVAC", "gop": "GOP",
    "gps": "GPS", "ivs": "IVS", "lp": "LP", "iframe": "I-Frame", "hd": "HD", "av": "AV",
    "rs485": "RS-485", "rs232": "RS-232", "p2p": "P2P", "qr": "QR", "url": "URL", "ui": "UI",
    "tcp": "TCP", "udp": "UDP", "rtmp": "RTMP", "sip": "SIP", "wifi": "Wi-Fi", "db": "database",
}
WORDS = {
    "pwd": "password", "passwd": "password", "chn": "channel", "ch": "channel", "num": "number",
    "cfg": "configuration", "msg": "message", "dev": "device", "sel": "select", "pic": "picture",
    "ver": "version", "pg": "page", "info": "information", "max": "maximum", "min": "minimum",
    "auth": "authentication", "addr": "address", "param": "parameter", "params": "parameters",
    "operattion": "operation", "totlal": "total", "vesion": "version", "clsoe": "close",
    "confilict": "conflict", "donwload": "download", "minite": "minute", "adress": "address",
    "angel": "angle", "monito": "monitor", "montior": "monitor", "shoudler": "shoulder",
    "reriod": "period", "defaul": "default", "whilt": "white", "faied": "failed", "stoped": "stopped",
    "succ": "success", "vehc": "vehicle", "peds": "pedestrian", "org": "original", "exten": "extension",
    "refe": "reference", "sta": "status", "del": "delete", "mod": "modify", "tipo": "tip", "wb": "white balance", "obj": "object", "dlg": "dialog",
}
DROP = {"lb", "btn", "hv", "str", "sz", "tip"}
SMALL = {"a", "an", "the", "of", "to", "in", "on", "for", "and", "or", "by", "with", "at", "is", "as"}
SENTENCE = {"please", "sure", "not", "cannot", "can", "exist", "exists", "invalid", "illegal",
            "empty", "too", "must", "wait", "fail", "failed", "success", "successfully",
            "succeeded", "error", "tip", "is", "are", "conflicts", "already"}
TOKEN = re.compile(r"IPv[46]|[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+|\d+[A-Za-z]?|[^A-Za-z\d_.\s]+")


def words_of(key):
    body = re.sub(r"^[Kk]\d{4}_", "", key)
    body = re.sub(r"^(ugm|info|conf)_[a-zA-Z]+\.", "", body)
    return [t for t in TOKEN.findall(body)]


def draft(key):
    if " " in key and not key.startswith(("K", "k")):
        return key  # a whole sentence used as its own key
    tokens = words_of(key)
    lowered = [t.lower() for t in tokens]
    sentence = any(t in SENTENCE for t in lowered)
    out = []
    for raw, low in zip(tokens, lowered):
        if low in DROP and len(tokens) > 1:
            continue
        if low in ACRONYMS:
            out.append(ACRONYMS[low])
        elif low in WORDS:
            out.append(WORDS[low])
        elif not raw[0].isalpha():
            out.append(raw)
        else:
            out.append(low)
    if not out:
        return key
    if sentence:
        first = out[0]
        out[0] = first[:1].upper() + first[1:]
        text = " ".join(out)
        return text if text.endswith((".", "!", "?")) else text + "."
    titled = []
    for i, w in enumerate(out):
        if w.islower() and (i == 0 or w not in SMALL):
            w = w[:1].upper() + w[1:]
        titled.append(w)
    return re.sub(r" ([^A-Za-z\d(]+)", r"\1", " ".join(titled))


def main():
    keys = sys.argv[1:] or [line.rstrip("\n") for line in sys.stdin if line.strip()]
    for key in keys:
        print(f"{key}\t{draft(key)}")


if __name__ == "__main__":
    main()
