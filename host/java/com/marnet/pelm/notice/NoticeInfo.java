package com.marnet.pelm.notice;

import java.util.Vector;

/** A notice of the SDK's notice service. */
public final class NoticeInfo {
    public String mNoticeId;
    public String mOpenId;
    public String mNoticeUrl;
    public eMSG_NOTICETYPE mNoticeType = eMSG_NOTICETYPE.ALERT;
    public String mNoticeScene;
    public String mNoticeStartTime;
    public String mNoticeEndTime;
    public eMSG_CONTENTTYPE mNoticeContentType = eMSG_CONTENTTYPE.TEXT;
    public String mNoticeContentWebUrl;
    public Vector<NoticePic> mNoticePics = new Vector<>();
    public String mNoticeTitle;
    public String mNoticeContent;
}
