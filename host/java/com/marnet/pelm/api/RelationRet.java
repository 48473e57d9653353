package com.marnet.pelm.api;

import java.util.Vector;

/** A list of friends, or of people nearby. */
public final class RelationRet {
    public int flag;
    public String desc;
    public Vector<PersonInfo> persons = new Vector<>();
}
